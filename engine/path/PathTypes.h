#pragma once
// Names the path for scene files.
namespace derrape {

class ComponentRegistry;

void RegisterPathTypes(ComponentRegistry& registry);

}  // namespace derrape
