#include "game/camera/Camera2PFollow.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/camera/FollowSteps.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

namespace {
constexpr const char* kType = "Camera2PFollow";
enum Aviso : unsigned { kSinEstado, kSinObjetivo, kSinAncla, kSinCamara };
}  // namespace

void Camera2PFollow::Describe(TypeBuilder<Camera2PFollow>& b) {
  b.Field("target", &Camera2PFollow::target)
      .Field("pos", &Camera2PFollow::pos)
      .Field("posX", &Camera2PFollow::posX)
      .Field("posY", &Camera2PFollow::posY)
      .Field("estadoJuego", &Camera2PFollow::estadoJuego)
      .Field("despX", &Camera2PFollow::despX)
      .Field("despY", &Camera2PFollow::despY)
      .Field("despZ", &Camera2PFollow::despZ)
      .Field("camaraAfectada", &Camera2PFollow::camaraAfectada);
}

void Camera2PFollow::Started() {
  if (Object* o = GetWorld().Find("EstadoJuego")) estadoJuego = o->Get<EstadoJuego>();
}

void Camera2PFollow::LateFrame(float) { Actualiza(); }

void Camera2PFollow::Actualiza() {
  if (!estadoJuego) {
    avisos_.Report(*this, kType, kSinEstado, "no EstadoJuego object; the camera stays put");
    return;
  }
  if (!target) {
    avisos_.Report(*this, kType, kSinObjetivo, "target is not set; the camera stays put");
    return;
  }
  const int tipo = estadoJuego->camaraTipoP2;
  if (tipo == 2) {
    if (!pos) avisos_.Report(*this, kType, kSinAncla, "pos is not set; the chase view only turns");
    if (!camaraAfectada)
      avisos_.Report(*this, kType, kSinCamara, "camaraAfectada is not set; the chase view is flat");
  }
  FollowStep(tipo, GetTransform(), target, pos, posX, posY, Vec3(despX, despY, despZ),
             camaraAfectada ? &camaraAfectada->GetTransform() : nullptr, kInclinacion);
}

}  // namespace derrape
