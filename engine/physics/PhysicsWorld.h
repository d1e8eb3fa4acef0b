#pragma once
// The 2D physics of the world, on Box2D. The world calls Step and DispatchContacts once per fixed
// step; objects tell it when their layer or active flag changes.
#include <memory>

namespace derrape {

class World;
class Object;

class PhysicsWorld {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Moves bodies whose objects were placed by code, integrates, writes poses back and queues
  // the contacts that began or ended.
  void Step(float dt);
  // Delivers the contacts queued by the last Step to the components of both objects.
  void DispatchContacts();

  void OnLayerChanged(Object& object);
  void OnActiveChanged(Object& object);

 private:
  World& world_;
};

}  // namespace derrape
