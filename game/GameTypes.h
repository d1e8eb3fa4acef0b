#pragma once
// Registration of the game's own component types, so scene files can name them.
namespace derrape {

class ComponentRegistry;

void RegisterGameTypes(ComponentRegistry& registry);

}  // namespace derrape
