#include "engine/core/Component.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace derrape {

void Component::Step(float /*dt*/) {}
void Component::Frame(float /*dt*/) {}
void Component::LateFrame(float /*dt*/) {}

void Component::SetEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  RefreshRuns();
  if (object_) ++object_->GetWorld().sceneVersion_;
}

void Component::SetIdle(bool idle) {
  if (idle == idle_) return;
  idle_ = idle;
  if (object_) object_->GetWorld().IdleChanged(*this);
}

void Component::SetPriority(int p) {
  if (p == priority_) return;
  priority_ = p;
  // Before it is attached, a component has no world whose order needs sorting again.
  if (object_) object_->GetWorld().orderDirty_ = true;
}

}  // namespace derrape
