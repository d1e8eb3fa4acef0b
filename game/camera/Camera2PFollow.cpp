/*
 * Places a follow camera by the camaraTipoP2 option. The game state is looked up once in Started,
 * and each Actualiza reads the option again, so a changed type shows at the next call.
 * FollowCanRun decides whether there is enough to work with, and FollowStep does the placing.
 */
#include "game/camera/Camera2PFollow.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/camera/FollowSteps.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

namespace {
constexpr const char* kType = "Camera2PFollow";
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
  // Zero is only a filler when there is no game state, since the check below then stops the step.
  const int tipo = estadoJuego ? estadoJuego->camaraTipoP2 : 0;
  // A missing camaraAfectada does not stop the step; it is reported only when tipo is 2, the one
  // view that tilts it.
  if (!FollowCanRun(avisos_, *this, kType, estadoJuego != nullptr, target, tipo, pos,
                    camaraAfectada != nullptr,
                    "camaraAfectada is not set; the chase view is flat")) {
    return;
  }
  FollowStep(tipo, GetTransform(), target, pos, posX, posY, Vec3(despX, despY, despZ),
             camaraAfectada ? &camaraAfectada->GetTransform() : nullptr, kInclinacion);
}

}  // namespace derrape
