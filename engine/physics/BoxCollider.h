#pragma once
// A rectangle, `size` wide and high in the object's units, centred at `offset`.
#include "engine/physics/Collider.h"

namespace derrape {

class BoxCollider : public Collider {
 public:
  static void Describe(TypeBuilder<BoxCollider>& b);

  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);
  Vec2 Offset() const { return offset_; }
  void SetOffset(Vec2 offset);

 protected:
  void MakeFixtures(b2Body& body, const ShapeFrame& frame, b2FixtureDef& def,
                    std::vector<b2Fixture*>& out) override;

 private:
  Vec2 size_{1, 1};
  Vec2 offset_{0, 0};
};

}  // namespace derrape
