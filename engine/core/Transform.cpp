/*
 * Stores a pose local to the parent and derives world values by walking up the parents. Setters
 * raise version counters instead of notifying anyone, and World compares those counters to decide
 * whether its cached matrix still holds. Points go through that matrix and its inverse, while
 * rotation and scale are composed separately. World-space setters convert into the parent's space
 * and then use the local setters.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Object.h"

namespace derrape {

const Transform* Transform::ParentTransform() const {
  const Object* p = owner_->Parent();
  return p ? &p->GetTransform() : nullptr;
}

void Transform::SetLocalPosition(Vec3 p) {
  position_ = p;
  ++version_;
}

void Transform::SetLocalRotation(Quat q) {
  rotation_ = glm::normalize(q);
  ++version_;
}

void Transform::SetLocalScale(Vec3 s) {
  scale_ = s;
  ++version_;
  ++scaleVersion_;
}

const Mat4& Transform::World() const {
  const Transform* parent = ParentTransform();
  // Asking the parent first refreshes its generation_, so a change anywhere above reaches the
  // comparison below. The initial worldVersion_ differs from the initial version_, which forces
  // the first build.
  const Mat4* parentWorld = parent ? &parent->World() : nullptr;
  const std::uint64_t parentGeneration = parent ? parent->generation_ : 0;
  if (worldVersion_ == version_ && worldParent_ == parent && parentGeneration_ == parentGeneration)
    return world_;
  const Mat4 local = glm::translate(Mat4(1.0f), position_) * glm::mat4_cast(rotation_) *
                     glm::scale(Mat4(1.0f), scale_);
  world_ = parentWorld ? *parentWorld * local : local;
  worldVersion_ = version_;
  worldParent_ = parent;
  parentGeneration_ = parentGeneration;
  // Tells the children that their matrices are out of date.
  ++generation_;
  inverseFresh_ = false;
  return world_;
}

Mat4 Transform::WorldMatrix() const { return World(); }

Vec3 Transform::Position() const {
  const Transform* parent = ParentTransform();
  return parent ? parent->TransformPoint(position_) : position_;
}

Quat Transform::Rotation() const {
  const Transform* parent = ParentTransform();
  return parent ? parent->Rotation() * rotation_ : rotation_;
}

Vec3 Transform::LossyScale() const {
  const Transform* parent = ParentTransform();
  return parent ? parent->LossyScale() * scale_ : scale_;
}

void Transform::SetPosition(Vec3 p) {
  const Transform* parent = ParentTransform();
  SetLocalPosition(parent ? parent->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(Quat q) {
  const Transform* parent = ParentTransform();
  // Parent turned 90 and q at 120 about the same axis leave 30 as the local turn.
  SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * q : q);
}

Vec3 Transform::TransformPoint(Vec3 local) const { return Vec3(World() * Vec4(local, 1.0f)); }

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Mat4& m = World();
  if (!inverseFresh_) {
    inverse_ = glm::inverse(m);
    inverseFresh_ = true;
  }
  return Vec3(inverse_ * Vec4(world, 1.0f));
}

std::uint64_t Transform::WorldStamp() const {
  const Transform* parent = ParentTransform();
  // Summing lets one number show a change at any level.
  return version_ + (parent ? parent->WorldStamp() : 0);
}

std::uint64_t Transform::ScaleStamp() const {
  const Transform* parent = ParentTransform();
  return scaleVersion_ + (parent ? parent->ScaleStamp() : 0);
}

}  // namespace derrape
