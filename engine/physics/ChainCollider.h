#pragma once
// A wall of straight segments through `points`; with `loop` the last point joins the first.
// Bodies hit it from either side; it has no area and no mass.
#include <vector>

#include "engine/physics/Collider.h"

namespace derrape {

class ChainCollider : public Collider {
 public:
  ChainCollider();
  static void Describe(TypeBuilder<ChainCollider>& b);

  const std::vector<Vec2>& Points() const { return points_; }
  // FieldError unless there are at least 2 points (3 for a loop), none too close to the next.
  void SetPoints(std::vector<Vec2> points);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop);

 protected:
  b2Fixture* MakeFixture(b2Body& body, const ShapeFrame& frame, b2FixtureDef& def) override;

 private:
  std::vector<Vec2> points_;
  bool loop_ = false;
};

}  // namespace derrape
