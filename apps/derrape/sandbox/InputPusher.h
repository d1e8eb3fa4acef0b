#pragma once
// The sandbox's test body: pushes its object's body with the player's axes.
#include <string>

#include "engine/core/Fields.h"

namespace derrape {

class Body;

class InputPusher : public Component {
 public:
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Accelerate";
  float verticalSign = -1.0f;  // "Accelerate" reads -1 when pushed forward.
  float force = 20.0f;         // Force for a full axis, in world units of force.

  static void Describe(TypeBuilder<InputPusher>& t);
  void Started() override;
  void Step(float dt) override;

 private:
  Body* body_ = nullptr;
  Vec2 lastForce_{0, 0};
};

// Counts the bodies that entered and left its trigger.
class TriggerCounter : public Component {
 public:
  static void Describe(TypeBuilder<TriggerCounter>& t);
  void TriggerEnter(Object& other) override;
  void TriggerLeave(Object& other) override;

 private:
  int entered_ = 0;
  int left_ = 0;
  std::string last_;
};

// Registers the sandbox's own component types.
void RegisterSandboxTypes(ComponentRegistry& registry);

}  // namespace derrape
