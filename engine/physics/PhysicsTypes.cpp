/*
 * Ties each physics component type to the name that scene files use for it, so changing a string
 * here breaks every scene that still uses the old one.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/core/Fields.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ChainCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PolygonCollider.h"

namespace derrape {

void RegisterPhysicsTypes(ComponentRegistry& registry) {
  registry.Add<Body>("Body");
  registry.Add<BoxCollider>("BoxCollider");
  registry.Add<CircleCollider>("CircleCollider");
  registry.Add<PolygonCollider>("PolygonCollider");
  registry.Add<ChainCollider>("ChainCollider");
}

}  // namespace derrape
