#include "game/camera/Camera1PFollow.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/camera/FollowSteps.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

namespace {
constexpr const char* kType = "Camera1PFollow";
enum Aviso : unsigned { kSinEstado, kSinObjetivo, kSinAncla, kSinCamara };
}  // namespace

void Camera1PFollow::Describe(TypeBuilder<Camera1PFollow>& b) {
  b.Field("target", &Camera1PFollow::target)
      .Field("pos", &Camera1PFollow::pos)
      .Field("posX", &Camera1PFollow::posX)
      .Field("posY", &Camera1PFollow::posY)
      .Field("estadoJuego", &Camera1PFollow::estadoJuego)
      .Field("despX", &Camera1PFollow::despX)
      .Field("despY", &Camera1PFollow::despY)
      .Field("despZ", &Camera1PFollow::despZ)
      .Field("camaraAfectada", &Camera1PFollow::camaraAfectada);
}

void Camera1PFollow::Started() {
  if (Object* o = GetWorld().Find("EstadoJuego")) estadoJuego = o->Get<EstadoJuego>();
}

void Camera1PFollow::LateFrame(float) { Actualiza(); }

void Camera1PFollow::Actualiza() {
  if (!estadoJuego) {
    avisos_.Report(*this, kType, kSinEstado, "no EstadoJuego object; the camera stays put");
    return;
  }
  if (!target) {
    avisos_.Report(*this, kType, kSinObjetivo, "target is not set; the camera stays put");
    return;
  }
  const int tipo = estadoJuego->camaraTipoP1;
  if (tipo == 2) {
    if (!pos) avisos_.Report(*this, kType, kSinAncla, "pos is not set; the chase view only turns");
    if (!camaraAfectada)
      avisos_.Report(*this, kType, kSinCamara, "camaraAfectada is not set; the chase view is flat");
  }
  FollowStep(tipo, GetTransform(), target, pos, posX, posY, Vec3(despX, despY, despZ),
             camaraAfectada ? &camaraAfectada->GetTransform() : nullptr, kInclinacion);
}

}  // namespace derrape
