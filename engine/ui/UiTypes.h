#pragma once
// Names the canvas, images, texts, buttons and the selection for scene files.
namespace derrape {

class ComponentRegistry;

void RegisterUiTypes(ComponentRegistry& registry);

}  // namespace derrape
