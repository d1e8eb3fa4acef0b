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
  void SetLocalPosition(Vec3 p);
  void SetLocalRotation(Quat q);
  void SetLocalScale(Vec3 s);

  // World values, composed through the parents.
  Vec3 Position() const;
  Quat Rotation() const;
  // The world scale, ignoring any skew that rotated parents with uneven scale would give.
  Vec3 LossyScale() const;
  Mat4 WorldMatrix() const;
  void SetPosition(Vec3 p);
  void SetRotation(Quat q);

  // Axes of the object in world space.
  Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
  Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
  Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  // Grows whenever this transform or any parent's changes; lets observers (the physics) skip
  // objects that did not move without keeping a list of listeners.
  std::uint64_t WorldStamp() const;
  // Grows whenever this transform's own scale changes.
  std::uint64_t ScaleStamp() const;

  Object& Owner() const { return *owner_; }

 private:
  const Transform* ParentTransform() const;
  // The world matrix, composed again only when this transform or a parent changed since.
  const Mat4& World() const;

  Object* owner_;
  Vec3 position_{0, 0, 0};
  Quat rotation_{1, 0, 0, 0};
  Vec3 scale_{1, 1, 1};
  std::uint64_t version_ = 0;
  std::uint64_t scaleVersion_ = 0;
  // The last world matrix made (and its inverse, once asked for) and what it was made from: the
  // same numbers as composing it afresh, kept because a race asks for them thousands of times.
  mutable Mat4 world_{1.0f};
  mutable Mat4 inverse_{1.0f};
  mutable std::uint64_t worldVersion_ = ~std::uint64_t{0};  // version_ when world_ was made.
  mutable const Transform* worldParent_ = nullptr;
  mutable std::uint64_t parentGeneration_ = 0;  // The parent's generation_ then.
  mutable std::uint64_t generation_ = 0;        // Grows each time world_ is made again.
  mutable bool inverseFresh_ = false;
};

}  // namespace derrape
