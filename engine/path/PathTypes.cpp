/*
 * Registers the Path component type under the name "Path".
 */
#include "engine/path/PathTypes.h"

#include "engine/core/Fields.h"
#include "engine/path/Path.h"

namespace derrape {

void RegisterPathTypes(ComponentRegistry& registry) { registry.Add<Path>("Path"); }

}  // namespace derrape
