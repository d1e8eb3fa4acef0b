/*
 * Drives a follow camera from whichever game state option its member pointer names, checking first
 * and then placing, with the tilted camera supplied by the derived class.
 */
#include "game/camera/OptionFollower.h"

#include "engine/render/Camera.h"
#include "game/camera/FollowSteps.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

OptionFollower::OptionFollower(std::string_view type, int EstadoJuego::*opcion, float inclinacion,
                               std::string_view sinInclinada)
    : type_(type), opcion_(opcion), inclinacion_(inclinacion), sinInclinada_(sinInclinada) {}

void OptionFollower::LateFrame(float) { Actualiza(); }

void OptionFollower::Actualiza() {
  // Without a game state the 0 goes unused, because FollowCanRun returns false.
  const int tipo = estadoJuego ? estadoJuego->*opcion_ : 0;
  // Fetched once so the check and the step work with the same camera.
  Camera* inclinada = Inclinada();
  if (!FollowCanRun(Avisos(), *this, type_, estadoJuego != nullptr, target, tipo, pos,
                    inclinada != nullptr, sinInclinada_)) {
    return;
  }
  FollowStep(tipo, GetTransform(), target, pos, posX, posY, Vec3(despX, despY, despZ),
             inclinada ? &inclinada->GetTransform() : nullptr, inclinacion_);
}

}  // namespace derrape
