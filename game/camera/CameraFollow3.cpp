#include "game/camera/CameraFollow3.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/camera/FollowSteps.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

namespace {
constexpr const char* kType = "CameraFollow3";
enum Aviso : unsigned { kSinObjetivo, kSinAncla, kSinCamara };
}  // namespace

void CameraFollow3::Describe(TypeBuilder<CameraFollow3>& b) {
  b.Field("pos", &CameraFollow3::pos)
      .Field("target", &CameraFollow3::target)
      .Field("estadoJuego", &CameraFollow3::estadoJuego)
      .ReadOnly("principal", &CameraFollow3::principal_);
}

void CameraFollow3::Started() { principal_ = MainCamera(GetWorld()); }

void CameraFollow3::LateFrame(float) {
  if (!target) {
    avisos_.Report(*this, kType, kSinObjetivo, "target is not set; the camera stays put");
    return;
  }
  if (!pos) avisos_.Report(*this, kType, kSinAncla, "pos is not set; the chase view only turns");
  if (!principal_)
    avisos_.Report(*this, kType, kSinCamara, "no main camera to tilt; the chase view is flat");
  ChaseStep(GetTransform(), *target, pos, principal_ ? &principal_->GetTransform() : nullptr,
            kInclinacion);
}

}  // namespace derrape
