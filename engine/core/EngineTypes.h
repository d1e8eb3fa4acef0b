#pragma once
// Registration of the engine's own component types, one function per subsystem. The world
// calls all of them when it is made, so every scene file can name them.
namespace derrape {

class ComponentRegistry;

void RegisterPhysicsTypes(ComponentRegistry& registry);  // Bodies and colliders.
void RegisterRenderTypes(ComponentRegistry& registry);   // Sprites, cameras, particles, trails.
void RegisterAudioTypes(ComponentRegistry& registry);    // Sound sources.
void RegisterUiTypes(ComponentRegistry& registry);       // Canvas images, texts, buttons.

inline void RegisterEngineTypes(ComponentRegistry& registry) {
  RegisterPhysicsTypes(registry);
  RegisterRenderTypes(registry);
  RegisterAudioTypes(registry);
  RegisterUiTypes(registry);
}

}  // namespace derrape
