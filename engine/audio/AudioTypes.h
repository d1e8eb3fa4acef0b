#pragma once
// Names the sound sources for scene files.
namespace derrape {

class ComponentRegistry;

void RegisterAudioTypes(ComponentRegistry& registry);

}  // namespace derrape
