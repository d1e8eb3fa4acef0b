/*
 * Turns a list of points into Box2D edges or one chain shape. The same check runs twice: in the
 * setters on the raw points, where a problem throws, and in MakeFixtures on the placed points,
 * where it logs a warning and leaves the collider without a shape.
 */
#include "engine/physics/ChainCollider.h"

#include "engine/physics/FieldChecks.h"
#include "engine/physics/PhysicsMath.h"

namespace derrape {

namespace {

// Returns an empty string when the points are usable. The count is tested first, so callers that
// get past this check can index the second and the second-to-last point.
std::string ChainProblem(std::span<const Vec2> points, bool loop) {
  const std::size_t least = loop ? 3 : 2;
  if (points.size() < least) {
    return std::string(loop ? "a loop" : "a chain") + " needs at least " + std::to_string(least) +
           " points, got " + std::to_string(points.size());
  }
  return PointGapProblem(points, loop);
}

}  // namespace

ChainCollider::ChainCollider() : points_{{-0.5f, 0.0f}, {0.5f, 0.0f}} {}

void ChainCollider::Describe(TypeBuilder<ChainCollider>& b) {
  b.Property<std::vector<Vec2>>(
      "points", [](const ChainCollider& c) { return c.Points(); },
      [](ChainCollider& c, const std::vector<Vec2>& v) { c.SetPoints(v); });
  b.Property<bool>(
      "loop", [](const ChainCollider& c) { return c.Loop(); },
      [](ChainCollider& c, const bool& v) { c.SetLoop(v); });
  b.Property<bool>(
      "oneSided", [](const ChainCollider& c) { return c.OneSided(); },
      [](ChainCollider& c, const bool& v) { c.SetOneSided(v); });
  DescribeCommon(b);
}

void ChainCollider::SetPoints(std::vector<Vec2> points) {
  // Checked against the current loop flag: going from a loop to a two-point chain means clearing
  // the flag first.
  if (std::string problem = ChainProblem(points, loop_); !problem.empty())
    throw FieldError(problem);
  points_ = std::move(points);
  ShapeChanged();
}

void ChainCollider::SetLoop(bool loop) {
  // The stored points must suit the new flag, so turning the default two-point chain into a loop
  // throws until a third point is set.
  if (std::string problem = ChainProblem(points_, loop); !problem.empty())
    throw FieldError(problem);
  loop_ = loop;
  ShapeChanged();
}

void ChainCollider::SetOneSided(bool oneSided) {
  oneSided_ = oneSided;
  ShapeChanged();
}

void ChainCollider::MakeFixtures(b2Body& body, const ShapeFrame& frame, b2FixtureDef& def,
                                 std::vector<b2Fixture*>& out) {
  std::vector<Vec2> placed(points_.size());
  for (std::size_t i = 0; i < points_.size(); ++i) placed[i] = frame.Apply(points_[i]);
  // Points far enough apart in the object's units can be squeezed together by a small scale, and
  // Box2D asserts on chain vertices that are too close.
  if (std::string problem = ChainProblem(placed, loop_); !problem.empty()) {
    Warn("chain collider unusable at this scale (" + problem + "); it has no shape");
    return;
  }
  std::vector<b2Vec2> vertices(placed.size());
  for (std::size_t i = 0; i < placed.size(); ++i) vertices[i] = ToB2(placed[i]);
  if (!oneSided_) {
    // Box2D's chains are one-sided; a wall for both sides is a row of two-sided edges.
    const std::size_t edges = loop_ ? vertices.size() : vertices.size() - 1;
    // Four points give three edges, or four as a loop, where the modulo joins point 3 back to
    // point 0.
    for (std::size_t i = 0; i < edges; ++i) {
      b2EdgeShape edge;
      edge.SetTwoSided(vertices[i], vertices[(i + 1) % vertices.size()]);
      def.shape = &edge;
      out.push_back(body.CreateFixture(&def));
    }
    return;
  }
  const auto count = static_cast<int32>(vertices.size());
  b2ChainShape shape;
  if (loop_) {
    shape.CreateLoop(vertices.data(), count);
  } else {
    // Ghost points continue the end segments straight, so bodies slide off the ends cleanly.
    const b2Vec2 before = 2.0f * vertices.front() - vertices[1];
    // End points (3, 0) and (4, 0) give a ghost at (5, 0).
    const b2Vec2 after = 2.0f * vertices.back() - vertices[vertices.size() - 2];
    shape.CreateChain(vertices.data(), count, before, after);
  }
  def.shape = &shape;
  out.push_back(body.CreateFixture(&def));
}

}  // namespace derrape
