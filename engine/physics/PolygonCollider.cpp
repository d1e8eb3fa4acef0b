/*
 * Runs the same convexity test at two moments: on the object's own points when they are set, and
 * again on the points placed by the frame, just before Box2D gets the shape. A bad list is refused
 * with an exception and the old points stay; a polygon spoiled only by its placement logs a
 * warning and gets no fixture.
 */
#include "engine/physics/PolygonCollider.h"

#include <array>
#include <cmath>

#include "engine/physics/FieldChecks.h"
#include "engine/physics/PhysicsMath.h"

namespace derrape {

std::string ConvexPolygonProblem(std::span<const Vec2> p) {
  const std::size_t n = p.size();
  if (n < 3 || n > static_cast<std::size_t>(b2_maxPolygonVertices)) {
    return "a polygon needs 3 to " + std::to_string(b2_maxPolygonVertices) + " points, got " +
           std::to_string(n);
  }
  if (std::string gap = PointGapProblem(p, true); !gap.empty()) return gap;
  // Every corner turns the same way, and the turns add up to one full turn (not a star).
  float turnSign = 0.0f;
  float totalTurn = 0.0f;
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 e1 = p[(i + 1) % n] - p[i];
    const Vec2 e2 = p[(i + 2) % n] - p[(i + 1) % n];
    const float cross = e1.x * e2.y - e1.y * e2.x;
    const std::string corner = "point " + std::to_string((i + 1) % n);
    // The cross product is both edge lengths times the sine of the turn, so scaling the limit by
    // the lengths makes it an angle, about 0.006 degrees, whatever the polygon's size.
    if (std::abs(cross) <= 1e-4f * glm::length(e1) * glm::length(e2)) {
      return corner + " lies on a straight line with its neighbours";
    }
    const float sign = cross > 0 ? 1.0f : -1.0f;
    if (turnSign == 0.0f) turnSign = sign;
    if (sign != turnSign) return "the points are not convex: " + corner + " turns the other way";
    totalTurn += std::atan2(cross, glm::dot(e1, e2));
  }
  // A square turns a quarter at each corner and sums to 2 pi. A five-pointed star also turns one
  // way throughout but sums to 4 pi, so only this test catches it. Clockwise points give a
  // negative sum, hence the inner abs.
  if (std::abs(std::abs(totalTurn) - 2.0f * b2_pi) > 0.01f)
    return "the points cross over themselves";
  return {};
}

PolygonCollider::PolygonCollider()
    : points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}} {}

void PolygonCollider::Describe(TypeBuilder<PolygonCollider>& b) {
  b.Property<std::vector<Vec2>>(
      "points", [](const PolygonCollider& c) { return c.Points(); },
      [](PolygonCollider& c, const std::vector<Vec2>& v) { c.SetPoints(v); });
  DescribeCommon(b);
}

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
  if (std::string problem = ConvexPolygonProblem(points); !problem.empty())
    throw FieldError(problem);
  points_ = std::move(points);
  ShapeChanged();
}

void PolygonCollider::MakeFixtures(b2Body& body, const ShapeFrame& frame, b2FixtureDef& def,
                                   std::vector<b2Fixture*>& out) {
  // Large enough for every point, because the constructor sets four and SetPoints refuses more
  // than b2_maxPolygonVertices.
  std::array<Vec2, b2_maxPolygonVertices> placed;
  std::array<b2Vec2, b2_maxPolygonVertices> vertices;
  const std::size_t n = points_.size();
  for (std::size_t i = 0; i < n; ++i) {
    placed[i] = frame.Apply(points_[i]);
    vertices[i] = ToB2(placed[i]);
  }
  // Scale can squash a good polygon flat; Box2D would then make a unit box instead.
  if (std::string problem = ConvexPolygonProblem(std::span(placed.data(), n)); !problem.empty()) {
    Warn("polygon collider unusable at this scale (" + problem + "); it has no shape");
    return;
  }
  b2PolygonShape shape;
  shape.Set(vertices.data(), static_cast<int32>(n));
  def.shape = &shape;
  out.push_back(body.CreateFixture(&def));
}

}  // namespace derrape
