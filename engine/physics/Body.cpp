/*
 * Keeps a body's settings in its own fields and mirrors them onto a Box2D body once its slot
 * exists. Created makes the slot through EnsureSlot, which applies the settings, claims colliders
 * and then sets the mass; before that, the setters just store. From then on velocity, position and
 * rotation are read from Box2D. A kinematic move is carried out by BeforeStep and AfterStep, which
 * must run on either side of the physics step.
 */
#include "engine/physics/Body.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/BodySlot.h"
#include "engine/physics/FieldChecks.h"
#include "engine/physics/PhysicsMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace derrape {

namespace {

b2BodyType ToB2Type(BodyType t) {
  switch (t) {
    case BodyType::kKinematic:
      return b2_kinematicBody;
    case BodyType::kStatic:
      return b2_staticBody;
    case BodyType::kDynamic:
      break;
  }
  return b2_dynamicBody;
}

}  // namespace

BodyType ParseBodyType(const std::string& name) {
  if (name == "dynamic") return BodyType::kDynamic;
  if (name == "kinematic") return BodyType::kKinematic;
  if (name == "static") return BodyType::kStatic;
  throw FieldError("bodyType must be \"dynamic\", \"kinematic\" or \"static\", got \"" + name +
                   "\"");
}

const char* BodyTypeName(BodyType type) {
  switch (type) {
    case BodyType::kKinematic:
      return "kinematic";
    case BodyType::kStatic:
      return "static";
    case BodyType::kDynamic:
      break;
  }
  return "dynamic";
}

void Body::Describe(TypeBuilder<Body>& b) {
  // Written values go through the setters, so they get the same checks and reach the Box2D body as
  // well.
  b.Property<std::string>(
      "bodyType", [](const Body& c) { return std::string(BodyTypeName(c.Type())); },
      [](Body& c, const std::string& v) { c.SetType(ParseBodyType(v)); });
  b.Property<float>(
      "mass", [](const Body& c) { return c.Mass(); },
      [](Body& c, const float& v) { c.SetMass(v); });
  b.Property<float>(
      "linearDrag", [](const Body& c) { return c.LinearDrag(); },
      [](Body& c, const float& v) { c.SetLinearDrag(v); });
  b.Property<float>(
      "angularDrag", [](const Body& c) { return c.AngularDrag(); },
      [](Body& c, const float& v) { c.SetAngularDrag(v); });
  b.Property<bool>(
      "fixedRotation", [](const Body& c) { return c.FixedRotation(); },
      [](Body& c, const bool& v) { c.SetFixedRotation(v); });
  b.Property<bool>(
      "bullet", [](const Body& c) { return c.Bullet(); },
      [](Body& c, const bool& v) { c.SetBullet(v); });
  // No setter: velocity, angularVelocity and awake are given for reading.
  b.Property<Vec2>(
      "velocity", [](const Body& c) { return c.Velocity(); }, nullptr);
  b.Property<float>(
      "angularVelocity", [](const Body& c) { return c.AngularVelocity(); }, nullptr);
  b.Property<bool>(
      "awake", [](const Body& c) { return c.IsAwake(); }, nullptr);
}

Body::Body() = default;

Body::~Body() {
  if (!slot_) return;
  Object& o = GetObject();
  PhysicsWorld& physics = GetWorld().Physics();
  slot_.reset();
  physics.Forget(o);
}

void Body::Created() { EnsureSlot(); }

BodySlot& Body::EnsureSlot() {
  if (slot_) return *slot_;
  slot_ = std::make_unique<BodySlot>(GetWorld().Physics(), GetObject(), this, ToB2Type(type_));
  ApplyAll();
  // Colliders made before this Body (below it, or on its object) move onto it.
  GetWorld().Physics().ClaimColliders(*this);
  // Runs after the claim because the centre and spread of the mass come from the shapes now on the
  // body.
  ApplyMass();
  return *slot_;
}

void Body::ApplyAll() {
  b2Body& b = slot_->B2();
  b.SetLinearDamping(linearDrag_);
  b.SetAngularDamping(angularDrag_);
  b.SetBullet(bullet_);
  // Set before the angular velocity, because a change of this flag makes Box2D zero it.
  b.SetFixedRotation(fixedRotation_);
  b.SetLinearVelocity(ToB2(velocity_));
  b.SetAngularVelocity(ToRadians(angularVelocity_));
}

void Body::ApplyMass() {
  if (!slot_ || type_ != BodyType::kDynamic) return;
  b2Body& b = slot_->B2();
  // Box2D's mass from the densities gives the centre and the spread; ours replaces the amount.
  b.ResetMassData();
  b2MassData shapes;
  b.GetMassData(&shapes);
  b2MassData md;
  md.mass = mass_;
  md.center = shapes.center;
  md.I = 0.0f;
  const float cc = b2Dot(shapes.center, shapes.center);
  const float centreI =
      shapes.mass > 0.0f ? (shapes.I - shapes.mass * cc) * (mass_ / shapes.mass) : 0.0f;
  // No spread (no shape with density): the body cannot turn rather than turn infinitely fast.
  if (centreI > 1e-9f) md.I = centreI + mass_ * cc;
  b.SetMassData(&md);
}

void Body::SetType(BodyType type) {
  type_ = type;
  if (!slot_) return;
  // Box2D works out the mass again from the densities on a type change, so ours must be put back.
  slot_->B2().SetType(ToB2Type(type));
  ApplyMass();
}

void Body::SetMass(float mass) {
  mass_ = RequirePositive(mass, "mass");
  ApplyMass();
}

void Body::SetLinearDrag(float drag) {
  linearDrag_ = RequireNonNegative(drag, "linearDrag");
  if (slot_) slot_->B2().SetLinearDamping(drag);
}

void Body::SetAngularDrag(float drag) {
  angularDrag_ = RequireNonNegative(drag, "angularDrag");
  if (slot_) slot_->B2().SetAngularDamping(drag);
}

void Body::SetFixedRotation(bool fixed) {
  fixedRotation_ = fixed;
  if (!slot_) return;
  // A change here also resets the mass data, hence ApplyMass after it.
  slot_->B2().SetFixedRotation(fixed);
  ApplyMass();
}

void Body::SetBullet(bool bullet) {
  bullet_ = bullet;
  if (slot_) slot_->B2().SetBullet(bullet);
}

// velocity_ is what was last set; with a slot, the simulated value is the current one.
Vec2 Body::Velocity() const { return slot_ ? FromB2(slot_->B2().GetLinearVelocity()) : velocity_; }

void Body::SetVelocity(Vec2 v) {
  velocity_ = v;
  if (slot_) slot_->B2().SetLinearVelocity(ToB2(v));
}

float Body::AngularVelocity() const {
  return slot_ ? ToDegrees(slot_->B2().GetAngularVelocity()) : angularVelocity_;
}

void Body::SetAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (slot_) slot_->B2().SetAngularVelocity(ToRadians(degreesPerSecond));
}

void Body::AddForce(Vec2 force) {
  // The true wakes a sleeping body, which would otherwise ignore the force.
  if (slot_) slot_->B2().ApplyForceToCenter(ToB2(force), true);
}

void Body::Sleep() {
  if (slot_) slot_->B2().SetAwake(false);
}

void Body::WakeUp() {
  if (slot_) slot_->B2().SetAwake(true);
}

bool Body::IsAwake() const { return slot_ && slot_->B2().IsAwake(); }

void Body::MovePosition(Vec2 position) {
  // A kinematic body travels to the target during the next step; the others have their transform
  // set at once, with z kept.
  if (type_ == BodyType::kKinematic) {
    moveTarget_ = position;
    return;
  }
  Transform& t = GetTransform();
  t.SetPosition(Vec3(position, t.Position().z));
}

Vec2 Body::Position() const {
  if (slot_) return FromB2(slot_->B2().GetPosition());
  const Vec3 p = GetTransform().Position();
  return Vec2(p.x, p.y);
}

float Body::Rotation() const {
  return slot_ ? ToDegrees(slot_->B2().GetAngle()) : AngleZDegrees(GetTransform().Rotation());
}

void Body::BeforeStep(float dt) {
  if (!moveTarget_) return;
  b2Body& b = slot_->B2();
  const b2Vec2 target = ToB2(*moveTarget_);
  moveTarget_.reset();
  // The target is already cleared, so a step that cannot use it drops it. The negated test also
  // turns away a NaN dt.
  if (type_ != BodyType::kKinematic || !(dt > 0.0f)) return;
  restoreVelocity_ = FromB2(b.GetLinearVelocity());
  // The speed that covers the distance in one step: from x 2 to 2.5 with dt 0.02 is 25 units a
  // second.
  b.SetLinearVelocity((1.0f / dt) * (target - b.GetPosition()));
  b.SetAwake(true);
}

void Body::AfterStep() {
  if (!restoreVelocity_) return;
  // Without this the body would coast on at the speed of the move.
  slot_->B2().SetLinearVelocity(ToB2(*restoreVelocity_));
  restoreVelocity_.reset();
}

void Body::ApplyActive() {
  if (slot_) slot_->B2().SetEnabled(GetObject().ActiveInHierarchy());
}

}  // namespace derrape
