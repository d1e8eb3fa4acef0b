#include "engine/physics/PhysicsWorld.h"

namespace derrape {

PhysicsWorld::PhysicsWorld(World& world) : world_(world) {}
PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::Step(float) {}
void PhysicsWorld::DispatchContacts() {}
void PhysicsWorld::OnLayerChanged(Object&) {}
void PhysicsWorld::OnActiveChanged(Object&) {}

}  // namespace derrape
