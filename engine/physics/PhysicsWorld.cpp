#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/BodySlot.h"
#include "engine/physics/Collider.h"

namespace derrape {

// Box2D's own filter bits are 16 wide; the layer table has 32 layers, so pairs are decided here.
class PhysicsWorld::LayerFilter final : public b2ContactFilter {
 public:
  explicit LayerFilter(const LayerTable& layers) : layers_(layers) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    // Box2D keeps user data as an integer; ours is always a collider pointer.
    // NOLINTBEGIN(performance-no-int-to-ptr)
    const auto* ca = reinterpret_cast<const Collider*>(a->GetUserData().pointer);
    const auto* cb = reinterpret_cast<const Collider*>(b->GetUserData().pointer);
    // NOLINTEND(performance-no-int-to-ptr)
    return layers_.Collide(ca->Layer(), cb->Layer());
  }

 private:
  const LayerTable& layers_;
};

namespace {

constexpr std::size_t kReservedBodies = 256;

// Calls `call` on each live component of `o`, if `o` still takes part. Callbacks may add
// components, deactivate or destroy objects; each is checked just before its call.
template <class F>
void ToLiveComponents(Object* o, F&& call) {
  if (!o || o->Destroyed() || !o->ActiveInHierarchy()) return;
  const auto& components = o->Components();
  const std::size_t n = components.size();
  for (std::size_t i = 0; i < n && i < components.size(); ++i) {
    Component* c = components[i].get();
    if (c->Live()) call(*c);
  }
}

// The collider's object, and the body's object when the collider is part of a parent's body.
template <class F>
void ToSide(Object* colliderObject, Object* bodyObject, F&& call) {
  ToLiveComponents(colliderObject, call);
  if (bodyObject != colliderObject) ToLiveComponents(bodyObject, call);
}

void ApplyActiveBelow(Object& o) {
  for (const auto& c : o.Components()) {
    if (auto* body = dynamic_cast<Body*>(c.get())) body->ApplyActive();
  }
  for (const auto& c : o.Components()) {
    if (auto* collider = dynamic_cast<Collider*>(c.get())) collider->Rebuild();
  }
  for (const auto& child : o.Children()) ApplyActiveBelow(*child);
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world)
    : world_(world),
      filter_(std::make_unique<LayerFilter>(world.Layers())),
      b2_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))) {
  b2_->SetContactListener(&contacts_);
  b2_->SetContactFilter(filter_.get());
  slots_.reserve(kReservedBodies);
  colliders_.reserve(kReservedBodies);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(float dt) {
  // Shapes first (they may make or drop bodies), then poses placed by code.
  for (std::size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->SyncShape();
  for (BodySlot* slot : slots_) {
    slot->SyncPose();
    if (Body* body = slot->Component()) body->BeforeStep(dt);
  }
  b2_->Step(dt, kVelocityIterations, kPositionIterations);
  for (BodySlot* slot : slots_) {
    if (Body* body = slot->Component()) body->AfterStep();
    slot->WriteBack();
  }
  contacts_.Flush();
}

void PhysicsWorld::DispatchContacts() {
  const auto& events = contacts_.Events();
  for (std::size_t i = 0; i < events.size(); ++i) {
    const ContactTracker::Event e = events[i];  // A copy: delivery may blank the queued one.
    Deliver(e);
  }
  contacts_.ClearEvents();
}

void PhysicsWorld::Deliver(const ContactTracker::Event& e) {
  using Kind = ContactTracker::Kind;
  switch (e.kind) {
    case Kind::kNone:
      return;
    case Kind::kTriggerEnter:
      ToSide(e.a, e.bodyA, [&](Component& c) { c.TriggerEnter(*e.b); });
      ToSide(e.b, e.bodyB, [&](Component& c) { c.TriggerEnter(*e.a); });
      return;
    case Kind::kTriggerLeave:
      ToSide(e.a, e.bodyA, [&](Component& c) { c.TriggerLeave(*e.b); });
      ToSide(e.b, e.bodyB, [&](Component& c) { c.TriggerLeave(*e.a); });
      return;
    case Kind::kCollisionEnter: {
      const Collision forA{e.b, e.point, e.normal, e.relativeVelocity};
      const Collision forB{e.a, e.point, -e.normal, -e.relativeVelocity};
      ToSide(e.a, e.bodyA, [&](Component& c) { c.CollisionEnter(forA); });
      ToSide(e.b, e.bodyB, [&](Component& c) { c.CollisionEnter(forB); });
      return;
    }
  }
}

void PhysicsWorld::OnLayerChanged(Object& object) {
  for (const auto& c : object.Components()) {
    if (auto* collider = dynamic_cast<Collider*>(c.get())) collider->Refilter();
  }
}

void PhysicsWorld::OnActiveChanged(Object& object) { ApplyActiveBelow(object); }

void PhysicsWorld::OnCollideMatrixChanged() {
  for (Collider* c : colliders_) c->Refilter();
}

void PhysicsWorld::Register(BodySlot& slot) { slots_.push_back(&slot); }

void PhysicsWorld::Unregister(BodySlot& slot) { std::erase(slots_, &slot); }

void PhysicsWorld::Register(Collider& collider) { colliders_.push_back(&collider); }

void PhysicsWorld::Unregister(Collider& collider) { std::erase(colliders_, &collider); }

void PhysicsWorld::ClaimColliders(Body& body) {
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    Collider* c = colliders_[i];
    const BodySlot* slot = c->Slot();
    if (c->FindBody() == &body && (!slot || slot->Component() != &body)) c->Rebuild();
  }
}

}  // namespace derrape
