#include "engine/core/EngineTypes.h"
#include "engine/core/Fields.h"

namespace derrape {

void RegisterPhysicsTypes(ComponentRegistry& /*registry*/) {}

}  // namespace derrape
