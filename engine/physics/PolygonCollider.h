#pragma once
// A convex polygon of 3 to 8 points, in either winding, in the object's units.
#include <span>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"

namespace derrape {

// Empty when `points` make a convex polygon Box2D can use; else what is wrong with them.
std::string ConvexPolygonProblem(std::span<const Vec2> points);

class PolygonCollider : public Collider {
 public:
  PolygonCollider();
  static void Describe(TypeBuilder<PolygonCollider>& b);

  const std::vector<Vec2>& Points() const { return points_; }
  // FieldError (saying what is wrong) unless the points make a usable convex polygon.
  void SetPoints(std::vector<Vec2> points);

 protected:
  void MakeFixtures(b2Body& body, const ShapeFrame& frame, b2FixtureDef& def,
                    std::vector<b2Fixture*>& out) override;

 private:
  std::vector<Vec2> points_;
};

}  // namespace derrape
