/*
 * Registers each render component under the string that scene files use for it; renaming one here
 * breaks scenes that hold the old name.
 */
#include "engine/render/RenderTypes.h"

#include "engine/core/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugShapes.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/render/Trail.h"

namespace derrape {

void RegisterRenderTypes(ComponentRegistry& registry) {
  registry.Add<Sprite>("Sprite");
  registry.Add<Camera>("Camera");
  registry.Add<Particles>("Particles");
  registry.Add<Trail>("Trail");
  registry.Add<DebugShapes>("DebugShapes");
}

}  // namespace derrape
