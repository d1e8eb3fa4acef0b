/*
 * Places a follow camera by camaraTipo and hands the main camera to the chase view for tilting.
 * Started looks up both the game state and that camera. LateFrame and outside callers share
 * Actualiza, so an immediate call uses the same checks and the same step as the frame's own.
 */
#include "game/camera/CameraFollow.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/camera/FollowSteps.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

namespace {
constexpr const char* kType = "CameraFollow";
}  // namespace

void CameraFollow::Describe(TypeBuilder<CameraFollow>& b) {
  b.Field("target", &CameraFollow::target)
      .Field("pos", &CameraFollow::pos)
      .Field("posX", &CameraFollow::posX)
      .Field("posY", &CameraFollow::posY)
      .Field("estadoJuego", &CameraFollow::estadoJuego)
      .Field("despX", &CameraFollow::despX)
      .Field("despY", &CameraFollow::despY)
      .Field("despZ", &CameraFollow::despZ)
      .ReadOnly("principal", &CameraFollow::principal_);
}

void CameraFollow::Started() {
  if (Object* o = GetWorld().Find("EstadoJuego")) estadoJuego = o->Get<EstadoJuego>();
  principal_ = MainCamera(GetWorld());
}

void CameraFollow::LateFrame(float) { Actualiza(); }

void CameraFollow::Actualiza() {
  // Read on each call, so a new option takes effect without restarting the component.
  const int tipo = estadoJuego ? estadoJuego->camaraTipo : 0;
  // Returns false only for a missing game state or target; a missing anchor or main camera still
  // lets the chase view turn.
  if (!FollowCanRun(avisos_, *this, kType, estadoJuego != nullptr, target, tipo, pos,
                    principal_ != nullptr, "no main camera to tilt; the chase view is flat")) {
    return;
  }
  FollowStep(tipo, GetTransform(), target, pos, posX, posY, Vec3(despX, despY, despZ),
             principal_ ? &principal_->GetTransform() : nullptr, kInclinacion);
}

}  // namespace derrape
