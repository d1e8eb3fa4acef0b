#pragma once
// Position, rotation and scale of an object, local to its parent, with world values on demand.
#include <cstdint>

#include "engine/core/Math.h"

namespace derrape {

class Object;

class Transform {
 public:
  explicit Transform(Object& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Vec3 LocalPosition() const { return position_; }
  Quat LocalRotation() const { return rotation_; }
  Vec3 LocalScale() const { return scale_; }
  // Inline: the value goes straight from the caller's registers into the transform (a race
  // sets a few dozen a frame, and a value handed over in memory waits on its own stores).
  void SetLocalPosition(Vec3 p) {
    position_ = p;
    Moved(kMatrix | kInverse | kPosition);
  }
  void SetLocalRotation(Quat q) {
    rotation_ = glm::normalize(q);
    Moved(kMatrix | kInverse | kRotation | kInverseRotation);
  }
  void SetLocalScale(Vec3 s) {
    scale_ = s;
    ++scaleVersion_;
    if (!(stale_ & kStamps)) ++scaleStamp_;
    Moved(kMatrix | kInverse | kScale);
  }

  // World values, composed through the parents (kept: see below, asked for inline).
  Vec3 Position() const { return (stale_ & kPosition) ? ComposePosition() : worldPosition_; }
  Quat Rotation() const { return (stale_ & kRotation) ? ComposeRotation() : worldRotation_; }
  // The world scale, ignoring any skew that rotated parents with uneven scale would give.
  Vec3 LossyScale() const;
  Mat4 WorldMatrix() const;
  void SetPosition(Vec3 p);
  void SetRotation(Quat q);

  // Axes of the object in world space.
  Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
  Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
  Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }

  // The inverse of Rotation(), kept like it: SetRotation of every child asks for it.
  Quat InverseRotation() const {
    return (stale_ & kInverseRotation) ? ComposeInverseRotation() : inverseRotation_;
  }

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  // Grows whenever this transform or any parent's changes (the sum of the changes up the chain);
  // lets observers (the physics) skip objects that did not move without keeping a list of
  // listeners.
  // Asked for inline, as every turning spectator asks twice a frame.
  std::uint64_t WorldStamp() const {
    if (stale_ & kStamps) RefreshStamps();
    return worldStamp_;
  }
  // Grows whenever this transform's own scale or a parent's changes (the same kind of sum).
  std::uint64_t ScaleStamp() const {
    if (stale_ & kStamps) RefreshStamps();
    return scaleStamp_;
  }

  Object& Owner() const { return *owner_; }

 private:
  friend class Object;
  // The world values kept, one bit each. A bit set here is set on every descendant too, so a
  // change marks the subtree below once and stops where it finds everything already stale.
  enum Stale : std::uint8_t {
    kMatrix = 1,
    kInverse = 2,
    kPosition = 4,
    kRotation = 8,
    kScale = 16,
    kStamps = 32,
    kInverseRotation = 64,
    kAll = 127,
  };
  const Transform* ParentTransform() const;
  // This transform and every one below it must compose their world values again (a parent
  // changed, or the parent is another one).
  void Invalidate() { Changed(kAll); }
  // This transform's own `values` must be composed again, and every value below it.
  void Changed(std::uint8_t values);
  // A local value was set: this transform's version and world stamp grow, and its `values`
  // and everything below must be composed again.
  void Moved(std::uint8_t values);
  // `values` of this transform are composed again. One leaving the all-stale state tells its
  // parent, whose next change has to walk its children again.
  void Composed(std::uint8_t values) const;
  // The world matrix, composed again only when this transform or a parent changed since.
  const Mat4& World() const;
  void RefreshStamps() const;
  Vec3 ComposePosition() const;
  Quat ComposeRotation() const;
  Quat ComposeInverseRotation() const;

  Object* owner_;
  Vec3 position_{0, 0, 0};
  Quat rotation_{1, 0, 0, 0};
  Vec3 scale_{1, 1, 1};
  std::uint64_t version_ = 0;
  std::uint64_t scaleVersion_ = 0;
  // The world values last composed, the same numbers as composing them afresh: a race asks for
  // them thousands of times a frame, and most objects never move.
  mutable Mat4 world_{1.0f};
  mutable Mat4 inverse_{1.0f};
  mutable Vec3 worldPosition_{0, 0, 0};
  mutable Quat worldRotation_{1, 0, 0, 0};
  mutable Quat inverseRotation_{1, 0, 0, 0};
  mutable Vec3 lossyScale_{1, 1, 1};
  mutable std::uint64_t worldStamp_ = 0;
  mutable std::uint64_t scaleStamp_ = 0;
  mutable std::uint8_t stale_ = kAll;
  // Every child is all stale: a change here has nothing to mark below (a child is all stale
  // when it joins, and tells this one when it composes a value).
  mutable bool childrenStale_ = true;
};

}  // namespace derrape
