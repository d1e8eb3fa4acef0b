/*
 * Holds the checks and placement steps for the follow cameras, plus the switch that prepares a
 * camera for a chosen type. A follower calls FollowCanRun first and then FollowStep, which passes
 * type 2 on to ChaseStep. SeleccionarTipoCamara sets projection, rotation and offsets; the
 * follower's later steps do the positioning.
 */
#include "game/camera/FollowSteps.h"

#include <glm/gtc/constants.hpp>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "game/OnceReport.h"
#include "game/camera/TargetFollower.h"

namespace derrape {

namespace {

// The turn from the world's up axis onto `up`. A car facing straight down the track has its up
// axis opposite the world's: a half turn about the view axis, never a flip about x, which would
// turn the camera away from the track.
Quat UpOnto(Vec3 up) {
  const Vec3 world(0, 1, 0);
  // With unit length the dot product is the cosine of the angle; up must not be zero.
  up = glm::normalize(up);
  // Opposite vectors have no single shortest turn, so the axis is fixed here for anything within
  // about 0.8 degrees of opposite.
  if (glm::dot(world, up) < -0.9999f) return glm::angleAxis(glm::pi<float>(), Vec3(0, 0, 1));
  return FromToRotation(world, up);
}

}  // namespace

void ReadTarget(const Object& target, float& posX, float& posY) {
  const Vec3 p = target.GetTransform().Position();
  posY = p.y;
  posX = p.x;
}

void ChaseStep(Transform& camara, const Object& target, const Object* pos, Transform* inclinada,
               float grados) {
  camara.SetRotation(UpOnto(target.GetTransform().Up()));
  if (pos) camara.SetPosition(pos->GetTransform().Position());
  if (inclinada) {
    // Multiplies the rotation already there, so it must follow SetRotation: when inclinada is the
    // camera itself, that call has just replaced the previous frame's tilt.
    inclinada->SetLocalRotation(inclinada->LocalRotation() *
                                glm::angleAxis(glm::radians(grados), Vec3(1, 0, 0)));
  }
}

void FollowStep(int tipo, Transform& camara, const Object* target, const Object* pos, float& posX,
                float& posY, Vec3 desp, Transform* inclinada, float grados) {
  if (!target) return;
  switch (tipo) {
    case 0:
      ReadTarget(*target, posX, posY);
      // A target at (3, 5) puts the camera at (3, 6, -20); rotation is untouched.
      camara.SetPosition(Vec3(posX, posY + 1, kAlturaCenital));
      break;
    case 1:
      ReadTarget(*target, posX, posY);
      // desp.z is the height itself, not an offset from the target: with desp (0, -4, -3), a
      // target at (3, 5) gives (3, 2, -3).
      camara.SetPosition(Vec3(posX + desp.x, (posY + 1) + desp.y, desp.z));
      break;
    case 2:
      ChaseStep(camara, *target, pos, inclinada, grados);
      break;
    default:
      break;
  }
}

bool FollowCanRun(OnceReport& avisos, const Component& c, std::string_view type, bool estado,
                  const Object* target, int tipo, const Object* pos, bool inclinada,
                  std::string_view sinInclinada) {
  // These keys share the caller's OnceReport, so a component passing its own must not reuse 0 to 3
  // for other problems.
  enum Aviso : unsigned { kSinEstado, kSinObjetivo, kSinAncla, kSinCamara };
  if (!estado) {
    avisos.Report(c, type, kSinEstado, "no EstadoJuego object; the camera stays put");
    return false;
  }
  if (!target) {
    avisos.Report(c, type, kSinObjetivo, "target is not set; the camera stays put");
    return false;
  }
  // These gaps only reduce the chase view, so they are reported without returning false.
  if (tipo == 2) {
    if (!pos) avisos.Report(c, type, kSinAncla, "pos is not set; the chase view only turns");
    if (!inclinada) avisos.Report(c, type, kSinCamara, sinInclinada);
  }
  return true;
}

bool SeleccionarTipoCamara(Camera& camara, TargetFollower* seguidor, int tipo) {
  constexpr float kInclinacion = -50;
  Transform& t = camara.GetTransform();
  switch (tipo) {
    case 0:
      // The identity, w first; it clears any tilt left by another type.
      t.SetRotation(Quat(1, 0, 0, 0));
      camara.orthographic = true;
      return true;
    case 1:
      camara.orthographic = false;
      // Turns from the current rotation, so the result is exactly -50 degrees only when starting
      // from the identity, as after type 0.
      t.SetRotation(t.Rotation() * glm::angleAxis(glm::radians(kInclinacion), Vec3(1, 0, 0)));
      if (!seguidor) return false;
      seguidor->despY = -4;
      seguidor->despZ = -3;
      return true;
    case 2:
      camara.orthographic = false;
      return true;
    default:
      return true;
  }
}

}  // namespace derrape
