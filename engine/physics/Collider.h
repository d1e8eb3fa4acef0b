#pragma once
// What every collider shares: trigger flag, surface values and where its shape goes. A collider
// joins the Body on its own object, else a Body on a parent (as part of a compound body, in the
// parent's frame), else it makes a static body of its own at the object's pose. Shapes follow
// the object's world scale; any change rebuilds them.
#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace derrape {

class Body;
class BodySlot;

// Where a shape sits in its body, and the scale it is drawn at.
struct ShapeFrame {
  Vec2 position{0, 0};  // Of the collider's object, in the body's frame.
  float angle = 0;      // Degrees, relative to the body.
  Vec2 scale{1, 1};     // The object's world scale.
  // A point of the collider's own (unscaled) space in the body's frame.
  Vec2 Apply(Vec2 local) const;
};

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool IsTrigger() const { return isTrigger_; }
  void SetTrigger(bool t);
  float Friction() const { return friction_; }
  void SetFriction(float f);
  float Restitution() const { return restitution_; }
  void SetRestitution(float r);
  float Density() const { return density_; }
  void SetDensity(float d);

  // The first fixture carrying the shape now, or null (inactive object, or a shape too small).
  b2Fixture* Fixture() const { return fixtures_.empty() ? nullptr : fixtures_.front(); }
  // All of them (a two-sided chain has one per segment).
  const std::vector<b2Fixture*>& Fixtures() const { return fixtures_; }
  // The body carrying the shape now, or null.
  BodySlot* Slot() const { return slot_; }

  void Created() override;

  // --- Called by the physics ------------------------------------------------------------------
  // Shape rebuilt at once: attachment, pose in the body, scale, layer, every field.
  void Rebuild();
  // Before the step: rebuilds if the scale or the pose within the body changed, or the body
  // carrying the shape went away.
  void SyncShape();
  // The body carrying the shape was destroyed, fixture and all.
  void ShapesLost();
  // The collision layer the shape was filtered with (the object's, when last built).
  int Layer() const { return layer_; }
  // The object's layer changed: existing contacts are filtered again.
  void Refilter();
  // The Body this collider joins, if any.
  Body* FindBody() const;

 protected:
  // Adds this collider's fixtures to `body` with the shared values in `def`, appending them to
  // `out`; none when the shape cannot be made at this scale (call Warn then).
  virtual void MakeFixtures(b2Body& body, const ShapeFrame& frame, b2FixtureDef& def,
                            std::vector<b2Fixture*>& out) = 0;
  // Applies a changed shape field (after Created; before, it is simply kept).
  void ShapeChanged();
  template <class T>
  static void DescribeCommon(TypeBuilder<T>& b);
  // Tells the log once per shape value that cannot be built.
  void Warn(const std::string& what);

 private:
  void Remove();
  std::uint64_t RelativeStamp() const;

  bool isTrigger_ = false;
  float friction_ = 0.2f;
  float restitution_ = 0.0f;
  float density_ = 1.0f;

  bool created_ = false;
  bool building_ = false;
  bool lost_ = false;
  bool warned_ = false;
  int layer_ = 0;
  const Object* parent_ = nullptr;  // The parent when last built: a new one may mean a new body.
  std::vector<b2Fixture*> fixtures_;
  BodySlot* slot_ = nullptr;
  std::unique_ptr<BodySlot> ownSlot_;  // The static body made when no Body was found.
  std::uint64_t scaleStamp_ = 0;
  std::uint64_t relativeStamp_ = 0;
};

template <class T>
void Collider::DescribeCommon(TypeBuilder<T>& b) {
  b.template Property<bool>(
      "isTrigger", [](const T& c) { return c.IsTrigger(); },
      [](T& c, const bool& v) { c.SetTrigger(v); });
  b.template Property<float>(
      "friction", [](const T& c) { return c.Friction(); },
      [](T& c, const float& v) { c.SetFriction(v); });
  b.template Property<float>(
      "restitution", [](const T& c) { return c.Restitution(); },
      [](T& c, const float& v) { c.SetRestitution(v); });
  b.template Property<float>(
      "density", [](const T& c) { return c.Density(); },
      [](T& c, const float& v) { c.SetDensity(v); });
}

}  // namespace derrape
