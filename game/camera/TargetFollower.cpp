/*
 * Looks up the game state once at start; with no "EstadoJuego" object, estadoJuego keeps its
 * value.
 */
#include "game/camera/TargetFollower.h"

#include "engine/core/World.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

void TargetFollower::Started() {
  if (Object* o = GetWorld().Find("EstadoJuego")) estadoJuego = o->Get<EstadoJuego>();
}

}  // namespace derrape
