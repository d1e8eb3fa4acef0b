#pragma once
// What the loop asks of the physics it is wired with (engine/physics/PhysicsWorld): the step after
// the components' own, the contacts that step queued, and news of objects that changed layer or
// active flag.
namespace derrape {

class Object;

class LoopPhysics {
 public:
  virtual ~LoopPhysics() = default;

  // Runs one fixed step, after every component's Step of that step.
  virtual void Step(float dt) = 0;
  // Delivers the contacts queued by the last Step, before the next step begins.
  virtual void DispatchContacts() = 0;
  virtual void OnLayerChanged(Object& object) = 0;
  virtual void OnActiveChanged(Object& object) = 0;
};

}  // namespace derrape
