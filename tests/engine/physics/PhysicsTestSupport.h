#pragma once
// Small helpers for the physics tests: a component that writes down the contacts it is told
// about, and one that pushes its body each step.
#include <string>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/setup/EngineWorld.h"

namespace derrape::testing {

inline constexpr float kStep = 0.02f;  // The world's fixed step; frames are whole steps.

struct ContactLog : Component {
  std::vector<std::string> lines;
  std::vector<Collision> hits;
  void TriggerEnter(Object& other) override { lines.push_back("enter " + other.Name()); }
  void TriggerLeave(Object& other) override { lines.push_back("leave " + other.Name()); }
  void CollisionEnter(const Collision& c) override {
    lines.push_back("hit " + c.other->Name());
    hits.push_back(c);
  }
};

struct Pusher : Component {
  Vec2 force{0, 0};
  void Step(float) override { GetObject().Get<Body>()->AddForce(force); }
};

inline void RunSteps(World& world, int steps) {
  for (int i = 0; i < steps; ++i) world.RunFrame(kStep);
}

inline Vec2 Position2(const Object& o) {
  const Vec3 p = o.GetTransform().Position();
  return Vec2(p.x, p.y);
}

}  // namespace derrape::testing
