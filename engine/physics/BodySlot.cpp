#include "engine/physics/BodySlot.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace derrape {

BodySlot::BodySlot(PhysicsWorld& physics, Object& owner, Body* component, b2BodyType type)
    : physics_(&physics), owner_(&owner), component_(component) {
  const Transform& t = owner.GetTransform();
  const Vec3 p = t.Position();
  b2BodyDef def;
  def.type = type;
  def.position.Set(p.x, p.y);
  def.angle = ToRadians(AngleZDegrees(t.Rotation()));
  def.enabled = owner.ActiveInHierarchy();
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&owner);
  body_ = physics.B2().CreateBody(&def);
  stamp_ = t.WorldStamp();
  physics.Register(*this);
}

BodySlot::~BodySlot() {
  physics_->Unregister(*this);
  for (Collider* c : colliders_) c->ShapesLost();
  physics_->B2().DestroyBody(body_);
}

void BodySlot::Attach(Collider& c) {
  if (std::find(colliders_.begin(), colliders_.end(), &c) == colliders_.end())
    colliders_.push_back(&c);
}

void BodySlot::Detach(Collider& c) { std::erase(colliders_, &c); }

void BodySlot::ShapesChanged() {
  if (component_) component_->ApplyMass();
  // Box2D does not look at a sleeping body's new shapes; a rebuilt shape must touch what it
  // reaches.
  WakeUp();
}

void BodySlot::WakeUp() {
  if (body_->GetType() != b2_staticBody) body_->SetAwake(true);
}

void BodySlot::FindNewContacts() {
  // Box2D 2.4.1's Refilter touches the proxies but does not flag the world to pair them again;
  // placing the body where it is does.
  body_->SetTransform(body_->GetPosition(), body_->GetAngle());
  WakeUp();
}

void BodySlot::SyncPose() {
  const Transform& t = owner_->GetTransform();
  const std::uint64_t stamp = t.WorldStamp();
  if (stamp == stamp_) return;
  stamp_ = stamp;
  const Vec3 p = t.Position();
  body_->SetTransform(b2Vec2(p.x, p.y), ToRadians(AngleZDegrees(t.Rotation())));
  WakeUp();
}

void BodySlot::WriteBack() {
  if (body_->GetType() == b2_staticBody || !body_->IsAwake() || !body_->IsEnabled()) return;
  Transform& t = owner_->GetTransform();
  const b2Vec2 p = body_->GetPosition();
  t.SetPosition(Vec3(p.x, p.y, t.Position().z));
  t.SetRotation(RotationZ(ToDegrees(body_->GetAngle())));
  stamp_ = t.WorldStamp();
}

}  // namespace derrape
