/*
 * Records the object's path in a ring where newest_ marks the latest slot and count_ says how many
 * slots behind it are in use. Each LateFrame ages the points, drops expired ones from the old end,
 * then adds the current position if the object moved far enough. Slot turns "i-th from the newest"
 * into a ring index for all of this.
 */
#include "engine/render/Trail.h"

#include <algorithm>

#include "engine/core/FieldChecks.h"

namespace derrape {

void Trail::Prepare() {
  // Reallocates only when maxPoints changed, never in a steady run.
  const auto capacity = static_cast<std::size_t>(std::max(0, maxPoints));
  if (ring_.size() == capacity) return;
  // A change of capacity drops the recorded points, since their slots depend on the old size.
  ring_.assign(capacity, TrailPoint{});
  newest_ = 0;
  count_ = 0;
}

int Trail::Slot(int i) const {
  const int size = static_cast<int>(ring_.size());
  // % keeps the sign of its left side, hence the added size: newest_ 1, i 3 and size 8 give -2,
  // then slot 6. The ring must not be empty here.
  return ((newest_ - i) % size + size) % size;
}

const TrailPoint& Trail::Point(int i) const { return ring_[static_cast<std::size_t>(Slot(i))]; }

void Trail::Started() { Prepare(); }

void Trail::LateFrame(float dt) {
  Prepare();
  if (ring_.empty()) return;
  for (int i = 0; i < count_; ++i) ring_[static_cast<std::size_t>(Slot(i))].age += dt;
  while (count_ > 0 && Point(count_ - 1).age >= time) --count_;
  if (!emitting || time <= 0) return;
  const Vec3 here = GetTransform().Position();
  if (count_ > 0 && glm::length(here - Point(0).position) < minDistance) return;
  // In a full ring the next slot holds the oldest point, which is overwritten while count_ stays
  // at the size.
  newest_ = (newest_ + 1) % static_cast<int>(ring_.size());
  ring_[static_cast<std::size_t>(newest_)] = TrailPoint{here, 0.0f};
  count_ = std::min(count_ + 1, static_cast<int>(ring_.size()));
}

void Trail::Describe(TypeBuilder<Trail>& b) {
  CheckedField(b, "time", &Trail::time, AtLeast(0.0f));
  b.Field("material", &Trail::material)
      .Field("startColor", &Trail::startColor)
      .Field("endColor", &Trail::endColor);
  CheckedField(b, "startWidth", &Trail::startWidth, AtLeast(0.0f));
  CheckedField(b, "endWidth", &Trail::endWidth, AtLeast(0.0f));
  CheckedField(b, "minDistance", &Trail::minDistance, AtLeast(0.0f));
  CheckedField(b, "maxPoints", &Trail::maxPoints, AtLeast(1));
  b.Field("layer", &Trail::layer)
      .Field("order", &Trail::order)
      .Field("emitting", &Trail::emitting)
      .Field("visible", &Trail::visible)
      .Property<int>(
          "pointCount", [](const Trail& t) { return t.PointCount(); }, nullptr);
}

}  // namespace derrape
