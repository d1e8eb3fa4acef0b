#pragma once
// A wall of straight segments through `points`; with `loop` the last point joins the first. It
// has no area and no mass. Bodies hit it from either side, unless `oneSided`: then it is one
// smooth Box2D chain that stops only what is on its right going from point to point (wind an
// outer wall clockwise to keep cars inside it), and lets the rest through.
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
  bool OneSided() const { return oneSided_; }
  void SetOneSided(bool oneSided);

 protected:
  void MakeFixtures(b2Body& body, const ShapeFrame& frame, b2FixtureDef& def,
                    std::vector<b2Fixture*>& out) override;

 private:
  std::vector<Vec2> points_;
  bool loop_ = false;
  bool oneSided_ = false;
};

}  // namespace derrape
