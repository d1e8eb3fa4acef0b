#pragma once
// Freezing a car's body for the pause and giving it back its exact motion afterwards; every
// car that pauses (the player's, the opponents) keeps the saved motion in fields of its own.
#include "engine/core/Math.h"

namespace derrape {

class Body;

// Saves the velocity (z = 0) and angular velocity, makes the body kinematic and puts it to
// sleep. Nothing without a body.
void CongelarCuerpo(Body* rb, Vec3& savedVelocity, float& savedAngularVelocity);
// Gives back the saved motion, makes the body dynamic again and wakes it.
void LiberarCuerpo(Body* rb, const Vec3& savedVelocity, float savedAngularVelocity);

}  // namespace derrape
