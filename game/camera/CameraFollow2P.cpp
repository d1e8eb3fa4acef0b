#include "game/camera/CameraFollow2P.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/camera/FollowSteps.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

namespace {
constexpr const char* kType = "CameraFollow2P";
enum Aviso : unsigned { kSinEstado, kSinObjetivo, kSinAncla, kSinCamara };
}  // namespace

void CameraFollow2P::Describe(TypeBuilder<CameraFollow2P>& b) {
  b.Field("target", &CameraFollow2P::target)
      .Field("pos", &CameraFollow2P::pos)
      .Field("posX", &CameraFollow2P::posX)
      .Field("posY", &CameraFollow2P::posY)
      .Field("estadoJuego", &CameraFollow2P::estadoJuego)
      .Field("despX", &CameraFollow2P::despX)
      .Field("despY", &CameraFollow2P::despY)
      .Field("despZ", &CameraFollow2P::despZ)
      .ReadOnly("principal", &CameraFollow2P::principal_);
}

void CameraFollow2P::Started() {
  if (Object* o = GetWorld().Find("EstadoJuego")) estadoJuego = o->Get<EstadoJuego>();
  principal_ = MainCamera(GetWorld());
}

void CameraFollow2P::LateFrame(float) { Actualiza(); }

void CameraFollow2P::Actualiza() {
  if (!estadoJuego) {
    avisos_.Report(*this, kType, kSinEstado, "no EstadoJuego object; the camera stays put");
    return;
  }
  if (!target) {
    avisos_.Report(*this, kType, kSinObjetivo, "target is not set; the camera stays put");
    return;
  }
  const int tipo = estadoJuego->camaraTipo;
  if (tipo == 2) {
    if (!pos) avisos_.Report(*this, kType, kSinAncla, "pos is not set; the chase view only turns");
    if (!principal_)
      avisos_.Report(*this, kType, kSinCamara, "no main camera to tilt; the chase view is flat");
  }
  FollowStep(tipo, GetTransform(), target, pos, posX, posY, Vec3(despX, despY, despZ),
             principal_ ? &principal_->GetTransform() : nullptr, kInclinacion);
}

}  // namespace derrape
