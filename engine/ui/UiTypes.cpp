#include "engine/core/EngineTypes.h"
#include "engine/core/Fields.h"

namespace derrape {

void RegisterUiTypes(ComponentRegistry& /*registry*/) {}

}  // namespace derrape
