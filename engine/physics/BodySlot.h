#pragma once
// One Box2D body following one object, and the colliders whose shapes it carries. A Body
// component makes one; so does a collider that finds no Body on its object or above it.
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

namespace derrape {

class Body;
class Collider;
class Object;
class PhysicsWorld;

class BodySlot {
 public:
  // Made at the object's world pose; enabled while the object is active.
  BodySlot(PhysicsWorld& physics, Object& owner, Body* component, b2BodyType type);
  // Destroys the b2Body; the colliders still attached are told their shapes went with it.
  ~BodySlot();
  BodySlot(const BodySlot&) = delete;
  BodySlot& operator=(const BodySlot&) = delete;

  b2Body& B2() const { return *body_; }
  Object& Owner() const { return *owner_; }
  Body* Component() const { return component_; }

  void Attach(Collider& c);
  void Detach(Collider& c);
  // Shapes were added, removed or rebuilt: the Body's own mass goes back on.
  void ShapesChanged();
  // Wakes a body that can move, so its contacts are looked at again.
  void WakeUp();
  // Makes the next step look for new pairs among this body's shapes (after a refilter).
  void FindNewContacts();

  // Before the step: teleports the body if code moved its object since the last write-back.
  void SyncPose();
  // After the step: a moving, awake body places its object.
  void WriteBack();

 private:
  PhysicsWorld* physics_;
  Object* owner_;
  Body* component_;
  b2Body* body_ = nullptr;
  std::uint64_t stamp_ = 0;
  std::vector<Collider*> colliders_;
};

}  // namespace derrape
