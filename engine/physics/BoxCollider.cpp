/*
 * Builds one Box2D polygon fixture from a width, a height and an offset. The setters store a value
 * and call ShapeChanged, which has the base class rebuild the shape and call back into
 * MakeFixtures.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/physics/FieldChecks.h"
#include "engine/physics/PhysicsMath.h"

namespace derrape {

void BoxCollider::Describe(TypeBuilder<BoxCollider>& b) {
  b.Property<Vec2>(
      "size", [](const BoxCollider& c) { return c.Size(); },
      [](BoxCollider& c, const Vec2& v) { c.SetSize(v); });
  b.Property<Vec2>(
      "offset", [](const BoxCollider& c) { return c.Offset(); },
      [](BoxCollider& c, const Vec2& v) { c.SetOffset(v); });
  DescribeCommon(b);
}

void BoxCollider::SetSize(Vec2 size) {
  // Both sides are checked before the store, so a throw leaves the old size in place.
  RequirePositive(size.x, "size.x");
  RequirePositive(size.y, "size.y");
  size_ = size;
  ShapeChanged();
}

void BoxCollider::SetOffset(Vec2 offset) {
  offset_ = offset;
  ShapeChanged();
}

void BoxCollider::MakeFixtures(b2Body& body, const ShapeFrame& frame, b2FixtureDef& def,
                               std::vector<b2Fixture*>& out) {
  // SetAsBox takes half extents: size (2, 1) at scale (-3, 1) gives (3, 0.5), the absolute value
  // keeping a mirrored object's extents positive.
  const Vec2 half = 0.5f * size_ * glm::abs(frame.scale);
  if (!(half.x > b2_linearSlop && half.y > b2_linearSlop)) {
    Warn("box collider too small at this scale; it has no shape");
    return;
  }
  b2PolygonShape shape;
  shape.SetAsBox(half.x, half.y, ToB2(frame.Apply(offset_)), ToRadians(frame.angle));
  def.shape = &shape;
  out.push_back(body.CreateFixture(&def));
}

}  // namespace derrape
