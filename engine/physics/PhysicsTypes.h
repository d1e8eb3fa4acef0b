#pragma once
// Names the bodies and colliders for scene files.
namespace derrape {

class ComponentRegistry;

void RegisterPhysicsTypes(ComponentRegistry& registry);

}  // namespace derrape
