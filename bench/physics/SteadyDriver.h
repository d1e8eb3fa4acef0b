#pragma once
// The bare engine's stand-in for a car controller in the benchmarks: thrust along the nose and
// a steady turn each step, nothing else.
#include "engine/core/Component.h"
#include "engine/physics/Body.h"

namespace derrape::bench {

struct SteadyDriver : Component {
  float giro = -60.0f;  // Degrees per second.
  Body* body = nullptr;
  void Started() override { body = GetObject().Get<Body>(); }
  void Step(float) override {
    const Vec3 up = GetTransform().Up();
    body->AddForce(Vec2(up.x, up.y) * 120.0f);
    body->SetAngularVelocity(giro);
  }
};

}  // namespace derrape::bench
