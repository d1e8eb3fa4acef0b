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

Mat4 Transform::WorldMatrix() const {
  Mat4 local = glm::translate(Mat4(1.0f), position_) * glm::mat4_cast(rotation_) *
               glm::scale(Mat4(1.0f), scale_);
  const Transform* parent = ParentTransform();
  return parent ? parent->WorldMatrix() * local : local;
}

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
  SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * q : q);
}

Vec3 Transform::TransformPoint(Vec3 local) const { return Vec3(WorldMatrix() * Vec4(local, 1.0f)); }

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  return Vec3(glm::inverse(WorldMatrix()) * Vec4(world, 1.0f));
}

std::uint64_t Transform::WorldStamp() const {
  const Transform* parent = ParentTransform();
  return version_ + (parent ? parent->WorldStamp() : 0);
}

std::uint64_t Transform::ScaleStamp() const {
  const Transform* parent = ParentTransform();
  return scaleVersion_ + (parent ? parent->ScaleStamp() : 0);
}

}  // namespace derrape
