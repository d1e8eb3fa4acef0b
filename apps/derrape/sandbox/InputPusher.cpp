/*
 * Pushes a body with the player's axes on each physics step, and counts what enters and leaves a
 * trigger. The fields marked read-only expose the results of both components.
 */
#include "apps/derrape/sandbox/InputPusher.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"

namespace derrape {

void InputPusher::Describe(TypeBuilder<InputPusher>& t) {
  t.Field("horizontalAxis", &InputPusher::horizontalAxis)
      .Field("verticalAxis", &InputPusher::verticalAxis)
      .Field("verticalSign", &InputPusher::verticalSign)
      .Field("force", &InputPusher::force)
      .ReadOnly("body", &InputPusher::body_)
      .ReadOnly("lastForce", &InputPusher::lastForce_);
}

void InputPusher::Started() {
  // Looked up once, here; with no Body the pointer stays null and Step does nothing.
  body_ = GetObject().Get<Body>();
  if (!body_) {
    GetWorld().GetLog().Write(
        LogLevel::kWarning,
        "InputPusher on \"" + GetObject().Path() + "\": the object has no Body; it will not move");
  }
}

void InputPusher::Step(float) {
  if (!body_) return;
  Input& input = GetWorld().GetInput();
  // Pushed fully forward the axis reads -1, so y is -1 * -1 * 20 = 20. The axes are not
  // normalised: both at full give a force of about 28.3.
  lastForce_ = Vec2(input.Axis(horizontalAxis), verticalSign * input.Axis(verticalAxis)) * force;
  body_->AddForce(lastForce_);
}

void TriggerCounter::Describe(TypeBuilder<TriggerCounter>& t) {
  t.ReadOnly("entered", &TriggerCounter::entered_)
      .ReadOnly("left", &TriggerCounter::left_)
      .ReadOnly("last", &TriggerCounter::last_);
}

void TriggerCounter::TriggerEnter(Object& other) {
  ++entered_;
  // Leaving overwrites this too, so it names the latest body to cross in either direction.
  last_ = other.Name();
}

void TriggerCounter::TriggerLeave(Object& other) {
  ++left_;
  last_ = other.Name();
}

void RegisterSandboxTypes(ComponentRegistry& registry) {
  registry.Add<InputPusher>("InputPusher");
  registry.Add<TriggerCounter>("TriggerCounter");
}

}  // namespace derrape
