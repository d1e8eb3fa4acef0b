/*
 * Stops a body for a pause and restarts it, the motion meanwhile held in the caller's variables.
 */
#include "game/race/PausaCuerpo.h"

#include "engine/physics/Body.h"

namespace derrape {

void CongelarCuerpo(Body* rb, Vec3& savedVelocity, float& savedAngularVelocity) {
  if (!rb) return;
  // Read before the body is frozen; freezing twice without a release overwrites the saved motion.
  const Vec2 v = rb->Velocity();
  savedVelocity = Vec3(v.x, v.y, 0);
  savedAngularVelocity = rb->AngularVelocity();
  rb->SetKinematic(true);
  rb->Sleep();
}

void LiberarCuerpo(Body* rb, const Vec3& savedVelocity, float savedAngularVelocity) {
  if (!rb) return;
  rb->SetVelocity(Vec2(savedVelocity.x, savedVelocity.y));
  rb->SetAngularVelocity(savedAngularVelocity);
  rb->SetKinematic(false);
  rb->WakeUp();
}

}  // namespace derrape
