/*
 * Builds one Box2D circle fixture from a radius and an offset. Each setter stores its value and
 * calls ShapeChanged, which leads back to MakeFixtures through the base class's rebuild.
 */
#include "engine/physics/CircleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/FieldChecks.h"
#include "engine/physics/PhysicsMath.h"

namespace derrape {

void CircleCollider::Describe(TypeBuilder<CircleCollider>& b) {
  b.Property<float>(
      "radius", [](const CircleCollider& c) { return c.Radius(); },
      [](CircleCollider& c, const float& v) { c.SetRadius(v); });
  b.Property<Vec2>(
      "offset", [](const CircleCollider& c) { return c.Offset(); },
      [](CircleCollider& c, const Vec2& v) { c.SetOffset(v); });
  DescribeCommon(b);
}

void CircleCollider::SetRadius(float radius) {
  // RequirePositive throws before the assignment, so a rejected radius changes nothing.
  radius_ = RequirePositive(radius, "radius");
  ShapeChanged();
}

void CircleCollider::SetOffset(Vec2 offset) {
  offset_ = offset;
  ShapeChanged();
}

void CircleCollider::MakeFixtures(b2Body& body, const ShapeFrame& frame, b2FixtureDef& def,
                                  std::vector<b2Fixture*>& out) {
  // Radius 0.5 at scale (2, -3) gives 1.5; the sign of a mirrored axis is dropped.
  const float r = radius_ * std::max(std::abs(frame.scale.x), std::abs(frame.scale.y));
  // Written as a negated test so that a NaN radius is turned away too.
  if (!(r > b2_linearSlop)) {
    Warn("circle collider too small at this scale; it has no shape");
    return;
  }
  b2CircleShape shape;
  shape.m_radius = r;
  // The centre, unlike the radius, follows each axis's own scale and sign.
  shape.m_p = ToB2(frame.Apply(offset_));
  def.shape = &shape;
  out.push_back(body.CreateFixture(&def));
}

}  // namespace derrape
