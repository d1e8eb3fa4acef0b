#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Object.h"

namespace derrape {

const Transform* Transform::ParentTransform() const {
  const Object* p = owner_->Parent();
  return p ? &p->GetTransform() : nullptr;
}

void Transform::Changed(std::uint8_t values) {
  // Already all stale: by the rule above, so is everything below.
  if (stale_ == kAll) return;
  stale_ |= values;
  if (childrenStale_) return;
  for (const auto& child : owner_->Children()) child->GetTransform().Invalidate();
  childrenStale_ = true;
}

void Transform::Composed(std::uint8_t values) const {
  if (stale_ == kAll) {
    if (const Transform* parent = ParentTransform()) parent->childrenStale_ = false;
  }
  stale_ &= static_cast<std::uint8_t>(~values);
}

// Each own value keeps what it does not depend on: the world position is the parent's matrix
// applied to the local position, whatever this transform's rotation and scale; the world
// rotation and scale compose only their own kind. The stamps grow by the one change made here.
void Transform::Moved(std::uint8_t values) {
  ++version_;
  if (!(stale_ & kStamps)) ++worldStamp_;
  Changed(values);
  if (owner_->Parent()) return;
  // At the top of the scene the world position and rotation are the local ones: kept now, not
  // composed later.
  if (values & kPosition) worldPosition_ = position_;
  if (values & kRotation) worldRotation_ = rotation_;
  stale_ &= static_cast<std::uint8_t>(~(values & (kPosition | kRotation)));
}

const Mat4& Transform::World() const {
  if (!(stale_ & kMatrix)) return world_;
  const Mat4 local = glm::translate(Mat4(1.0f), position_) * glm::mat4_cast(rotation_) *
                     glm::scale(Mat4(1.0f), scale_);
  const Transform* parent = ParentTransform();
  world_ = parent ? parent->World() * local : local;
  Composed(kMatrix);
  return world_;
}

Mat4 Transform::WorldMatrix() const { return World(); }

Vec3 Transform::ComposePosition() const {
  const Transform* parent = ParentTransform();
  worldPosition_ = parent ? parent->TransformPoint(position_) : position_;
  Composed(kPosition);
  return worldPosition_;
}

Quat Transform::ComposeRotation() const {
  const Transform* parent = ParentTransform();
  worldRotation_ = parent ? parent->Rotation() * rotation_ : rotation_;
  Composed(kRotation);
  return worldRotation_;
}

Quat Transform::ComposeInverseRotation() const {
  inverseRotation_ = glm::inverse(Rotation());
  Composed(kInverseRotation);
  return inverseRotation_;
}

Vec3 Transform::LossyScale() const {
  if (!(stale_ & kScale)) return lossyScale_;
  const Transform* parent = ParentTransform();
  lossyScale_ = parent ? parent->LossyScale() * scale_ : scale_;
  Composed(kScale);
  return lossyScale_;
}

void Transform::SetPosition(Vec3 p) {
  const Transform* parent = ParentTransform();
  SetLocalPosition(parent ? parent->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(Quat q) {
  const Transform* parent = ParentTransform();
  SetLocalRotation(parent ? parent->InverseRotation() * q : q);
}

Vec3 Transform::TransformPoint(Vec3 local) const { return Vec3(World() * Vec4(local, 1.0f)); }

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Mat4& m = World();
  if (stale_ & kInverse) {
    inverse_ = glm::inverse(m);
    Composed(kInverse);
  }
  return Vec3(inverse_ * Vec4(world, 1.0f));
}

void Transform::RefreshStamps() const {
  const Transform* parent = ParentTransform();
  worldStamp_ = version_ + (parent ? parent->WorldStamp() : 0);
  scaleStamp_ = scaleVersion_ + (parent ? parent->ScaleStamp() : 0);
  Composed(kStamps);
}

}  // namespace derrape
