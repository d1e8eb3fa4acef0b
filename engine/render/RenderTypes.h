#pragma once
// Names the sprites, cameras, particles, trails and debug shapes for scene files.
namespace derrape {

class ComponentRegistry;

void RegisterRenderTypes(ComponentRegistry& registry);

}  // namespace derrape
