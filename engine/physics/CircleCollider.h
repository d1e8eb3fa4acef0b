#pragma once
// A circle of `radius` centred at `offset`. Uneven scale uses the larger of x and y.
#include "engine/physics/Collider.h"

namespace derrape {

class CircleCollider : public Collider {
 public:
  static void Describe(TypeBuilder<CircleCollider>& b);

  float Radius() const { return radius_; }
  void SetRadius(float radius);
  Vec2 Offset() const { return offset_; }
  void SetOffset(Vec2 offset);

 protected:
  void MakeFixtures(b2Body& body, const ShapeFrame& frame, b2FixtureDef& def,
                    std::vector<b2Fixture*>& out) override;

 private:
  float radius_ = 0.5f;
  Vec2 offset_{0, 0};
};

}  // namespace derrape
