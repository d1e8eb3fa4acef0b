/*
 * Keeps a camera at a fixed height above its target, one unit up in y, without touching its
 * rotation. Step approaches that point and Actualiza jumps to it.
 */
#include "game/camera/CameraFollow2.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/camera/FollowSteps.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

namespace {
constexpr const char* kType = "CameraFollow2";
enum Aviso : unsigned { kSinEstado, kSinObjetivo };
}  // namespace

void CameraFollow2::Started() {
  // Must run before the check below, which reads estadoJuego.
  TargetFollower::Started();
  if (!estadoJuego) {
    Avisos().Report(*this, kType, kSinEstado, "no EstadoJuego object; the distance is not checked");
    return;
  }
  const int d = estadoJuego->distanciaCamara;
  // For example, -1 or 5 becomes 1, while 0, 1 and 2 stay.
  if (d != 0 && d != 1 && d != 2) estadoJuego->distanciaCamara = 1;
}

void CameraFollow2::Step(float dt) {
  if (!target) {
    Avisos().Report(*this, kType, kSinObjetivo, "target is not set; the camera stays put");
    return;
  }
  ReadTarget(*target, posX, posY);
  Transform& t = GetTransform();
  const Vec3 destino(posX, posY + 1, kAlturaCenital2);
  // The cap prevents overshoot: a step of 0.0005 s goes halfway, and 0.001 s or longer arrives at
  // once.
  t.SetPosition(glm::mix(t.Position(), destino, std::min(dt * 1000, 1.0f)));
}

void CameraFollow2::Actualiza() {
  if (!target) return;
  ReadTarget(*target, posX, posY);
  GetTransform().SetPosition(Vec3(posX, posY + 1, kAlturaCenital2));
}

}  // namespace derrape
