#include "game/menu/MensajeCarrera.h"

#include "engine/core/World.h"
#include "engine/ui/UiText.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

void MensajeCarrera::Started() {
  Object* o = GetWorld().Find("EstadoJuego");
  const EstadoJuego* estado = o ? o->Get<EstadoJuego>() : nullptr;
  UiText* texto = GetObject().Get<UiText>();
  if (!estado || !texto) return;  // Nothing to show: the screen keeps its own text.
  texto->text = estado->mensaje1 + (estado->mensaje2.empty() ? "" : "  " + estado->mensaje2);
}

}  // namespace derrape
