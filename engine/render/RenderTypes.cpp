#include "engine/core/EngineTypes.h"
#include "engine/core/Fields.h"

namespace derrape {

void RegisterRenderTypes(ComponentRegistry& /*registry*/) {}

}  // namespace derrape
