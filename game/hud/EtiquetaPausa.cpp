#include "game/hud/EtiquetaPausa.h"

#include "engine/core/Object.h"
#include "game/hud/UIMover.h"

namespace derrape {

void EtiquetaPausa::Message(std::string_view name) {
  UIMover* mover = GetObject().Get<UIMover>();
  if (!mover) return;  // A label with no mover stays where the scene put it.
  if (name == "OnPauseGame") mover->CambiarVisibilidad(true);
  if (name == "OnResumeGame") mover->CambiarVisibilidad(false);
}

}  // namespace derrape
