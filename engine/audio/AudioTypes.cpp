/*
 * Registers the Sound component under the name scene files use.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/Sound.h"
#include "engine/core/Fields.h"

namespace derrape {

void RegisterAudioTypes(ComponentRegistry& registry) { registry.Add<Sound>("Sound"); }

}  // namespace derrape
