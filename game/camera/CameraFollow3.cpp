/*
 * Holds a camera in the chase view by calling ChaseStep directly instead of choosing a step from
 * an option. Started must have looked up the main camera for the tilt to apply.
 */
#include "game/camera/CameraFollow3.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/camera/FollowSteps.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

void CameraFollow3::Describe(TypeBuilder<CameraFollow3>& b) {
  b.Field("pos", &CameraFollow3::pos)
      .Field("target", &CameraFollow3::target)
      .Field("estadoJuego", &CameraFollow3::estadoJuego)
      .ReadOnly("principal", &CameraFollow3::principal_);
}

void CameraFollow3::Started() { principal_ = MainCamera(GetWorld()); }

void CameraFollow3::LateFrame(float) {
  // Always the chase view (option 2), and no game state to wait for.
  constexpr int kPersecucion = 2;
  // Passing true skips the game state check, so only a missing target returns false.
  if (!FollowCanRun(avisos_, *this, "CameraFollow3", true, target, kPersecucion, pos,
                    principal_ != nullptr, "no main camera to tilt; the chase view is flat")) {
    return;
  }
  // The check above has already turned away a null target, so it can be dereferenced here.
  ChaseStep(GetTransform(), *target, pos, principal_ ? &principal_->GetTransform() : nullptr,
            kInclinacion);
}

}  // namespace derrape
