#include "game/GameTypes.h"

#include "engine/core/Fields.h"
#include "game/car/Car2DController.h"
#include "game/car/SombraFollow.h"
#include "game/hud/MostrarMensaje.h"
#include "game/hud/UIComponent.h"
#include "game/hud/UIMover.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

void RegisterGameTypes(ComponentRegistry& registry) {
  registry.Add<EstadoJuego>("EstadoJuego");
  registry.Add<Car2DController>("Car2DController");
  registry.Add<SombraFollow>("SombraFollow");
  registry.Add<UIMover>("UIMover");
  registry.Add<UIComponent>("UIComponent");
  registry.Add<MostrarMensaje>("MostrarMensaje");
}

}  // namespace derrape
