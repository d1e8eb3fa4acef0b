/*
 * Places a follow camera by the camaraTipoP1 option. Started finds the game state; after that both
 * LateFrame and direct calls go through Actualiza, which first checks what is present with
 * FollowCanRun and then moves the camera with FollowStep. The last read target position stays in
 * posX and posY.
 */
#include "game/camera/Camera1PFollow.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/camera/FollowSteps.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

namespace {
constexpr const char* kType = "Camera1PFollow";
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
  // The fallback 0 does not select the top-down view: without a game state FollowCanRun returns
  // false before tipo is used.
  const int tipo = estadoJuego ? estadoJuego->camaraTipoP1 : 0;
  if (!FollowCanRun(avisos_, *this, kType, estadoJuego != nullptr, target, tipo, pos,
                    camaraAfectada != nullptr,
                    "camaraAfectada is not set; the chase view is flat")) {
    return;
  }
  FollowStep(tipo, GetTransform(), target, pos, posX, posY, Vec3(despX, despY, despZ),
             camaraAfectada ? &camaraAfectada->GetTransform() : nullptr, kInclinacion);
}

}  // namespace derrape
