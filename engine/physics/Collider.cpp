#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/BodySlot.h"
#include "engine/physics/FieldChecks.h"
#include "engine/physics/PhysicsMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace derrape {

Vec2 ShapeFrame::Apply(Vec2 local) const { return position + Rotate(local * scale, angle); }

Collider::Collider() = default;

Collider::~Collider() {
  if (!created_) return;
  PhysicsWorld& physics = GetWorld().Physics();
  // Done while this object still exists: destroying a touching fixture makes Box2D call the
  // contact listener, which follows the fixture's user data back to the collider.
  Remove();
  physics.Unregister(*this);
  physics.Forget(GetObject());
}

void Collider::SetTrigger(bool t) {
  isTrigger_ = t;
  ShapeChanged();
}

void Collider::SetFriction(float f) {
  friction_ = RequireNonNegative(f, "friction");
  ShapeChanged();
}

void Collider::SetRestitution(float r) {
  restitution_ = RequireNonNegative(r, "restitution");
  ShapeChanged();
}

void Collider::SetDensity(float d) {
  density_ = RequireNonNegative(d, "density");
  ShapeChanged();
}

void Collider::Created() {
  created_ = true;
  GetWorld().Physics().Register(*this);
  Rebuild();
}

void Collider::ShapeChanged() {
  // A new value may warn again, even if the previous one already did.
  warned_ = false;
  Rebuild();
}

Body* Collider::FindBody() const { return GetObject().GetInParent<Body>(); }

void Collider::Remove() {
  if (slot_) {
    for (b2Fixture* f : fixtures_) slot_->B2().DestroyFixture(f);
  }
  fixtures_.clear();
  if (slot_) {
    // Detaching before ownSlot_ is reset keeps the BodySlot destructor from calling ShapesLost on
    // this collider. A shared body stays and needs its mass applied again, while an own body is
    // about to go.
    slot_->Detach(*this);
    if (slot_ != ownSlot_.get()) slot_->ShapesChanged();
  }
  slot_ = nullptr;
  ownSlot_.reset();
}

// Asked of every collider every step: inline.
inline std::uint64_t Collider::RelativeStamp() const {
  if (!slot_ || &slot_->Owner() == &GetObject()) return 0;
  // Both stamps sum the versions up the chain; the difference covers the links below the body.
  return GetTransform().WorldStamp() - slot_->Owner().GetTransform().WorldStamp();
}

void Collider::Rebuild() {
  if (!created_ || building_) return;
  // Making a Body's b2Body below rebuilds the other colliders it takes over, not this one.
  building_ = true;
  lost_ = false;
  Remove();
  Object& o = GetObject();
  parent_ = o.Parent();
  layer_ = o.Layer();
  if (o.ActiveInHierarchy()) {
    if (Body* body = FindBody()) {
      slot_ = &body->EnsureSlot();
    } else {
      ownSlot_ = std::make_unique<BodySlot>(GetWorld().Physics(), o, nullptr, b2_staticBody);
      slot_ = ownSlot_.get();
    }
    const Transform& t = o.GetTransform();
    const Vec3 scale = t.LossyScale();
    ShapeFrame frame;
    frame.scale = Vec2(scale.x, scale.y);
    // On the body's own object the frame keeps zero position and angle. Otherwise the world offset
    // is turned back by the body's angle: a collider at (1, 2) under a body at (1, 0) turned 90
    // degrees sits at (2, 0) in the body's frame.
    if (&slot_->Owner() != &o) {
      const Transform& bt = slot_->Owner().GetTransform();
      const float bodyAngle = AngleZDegrees(bt.Rotation());
      const Vec3 d = t.Position() - bt.Position();
      frame.position = Rotate(Vec2(d.x, d.y), -bodyAngle);
      frame.angle = AngleZDegrees(t.Rotation()) - bodyAngle;
    }
    b2FixtureDef def;
    def.friction = friction_;
    def.restitution = restitution_;
    def.density = density_;
    def.isSensor = isTrigger_;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    MakeFixtures(slot_->B2(), frame, def, fixtures_);
    slot_->Attach(*this);
    slot_->ShapesChanged();
  }
  // Recorded for an inactive object too, so SyncShape does not rebuild it before every step.
  scaleStamp_ = o.GetTransform().ScaleStamp();
  relativeStamp_ = RelativeStamp();
  building_ = false;
}

void Collider::SyncShape() {
  if (building_ || !created_) return;
  const Object& o = GetObject();
  if (o.Destroyed()) return;
  if (lost_ || o.Parent() != parent_ || o.GetTransform().ScaleStamp() != scaleStamp_ ||
      RelativeStamp() != relativeStamp_) {
    Rebuild();
  }
}

void Collider::ShapesLost() {
  // The fixtures are dropped without DestroyFixture because they go with the body; lost_ makes the
  // next SyncShape build new ones.
  fixtures_.clear();
  slot_ = nullptr;
  lost_ = true;
}

void Collider::Refilter() {
  layer_ = GetObject().Layer();
  if (fixtures_.empty()) return;
  for (b2Fixture* f : fixtures_) f->Refilter();
  slot_->FindNewContacts();
}

void Collider::Warn(const std::string& what) {
  if (warned_) return;
  warned_ = true;
  GetWorld().GetLog().Write(LogLevel::kWarning, GetObject().Path() + ": " + what);
}

}  // namespace derrape
