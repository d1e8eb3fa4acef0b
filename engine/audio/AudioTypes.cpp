#include "engine/core/EngineTypes.h"
#include "engine/core/Fields.h"

namespace derrape {

void RegisterAudioTypes(ComponentRegistry& /*registry*/) {}

}  // namespace derrape
