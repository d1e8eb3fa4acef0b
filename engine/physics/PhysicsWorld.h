#pragma once
// The 2D physics of the world, on Box2D, seen from above (no gravity). The world calls Step and
// DispatchContacts once per fixed step; objects tell it when their layer or active flag changes.
#include <memory>
#include <vector>

#include "engine/core/LoopPhysics.h"
#include "engine/physics/ContactTracker.h"

namespace derrape {

class World;
class Object;
class Body;
class BodySlot;
class Collider;

class PhysicsWorld final : public LoopPhysics {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Moves bodies whose objects were placed by code, integrates, writes poses back and queues
  // the contacts that began or ended.
  void Step(float dt) override;
  // Delivers the contacts queued by the last Step to the live components of both colliders'
  // objects (and of the body's object, for a collider that is part of a parent's body). One
  // enter (and, for triggers, one leave) per pair of objects, however many shapes touch.
  void DispatchContacts() override;

  void OnLayerChanged(Object& object) override;
  void OnActiveChanged(Object& object) override;
  // Filters every shape again after the layer table's collide matrix was changed.
  void OnCollideMatrixChanged();

  b2World& B2() { return *b2_; }
  World& GetWorld() { return world_; }
  // Velocity and position iterations of each step.
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;

  // --- For the bodies and colliders -----------------------------------------------------------
  void Register(BodySlot& slot);
  void Unregister(BodySlot& slot);
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  // A Body just made its b2Body: the colliders that belong to it now are rebuilt onto it.
  void ClaimColliders(Body& body);
  // The object's bodies and colliders are going away: no event may name it any more.
  void Forget(const Object& object) { contacts_.Forget(object); }
  const ContactTracker& Contacts() const { return contacts_; }

 private:
  class LayerFilter;
  void Deliver(const ContactTracker::Event& e);

  World& world_;
  ContactTracker contacts_;  // Before the b2World, which calls into it until it goes.
  std::unique_ptr<LayerFilter> filter_;
  std::unique_ptr<b2World> b2_;
  std::vector<BodySlot*> slots_;
  std::vector<Collider*> colliders_;
};

}  // namespace derrape
