#pragma once
// The race's message banner as HUD pieces: the text "Mensaje" and the bar "BarraMensaje" under
// it, each with a UIMover that keeps it above the screen until a message slides it in.
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace derrape {

// Appends both pieces to a HUD canvas' children; a UIMover type that is not registered is
// left out and listed in `missing`.
void AddBanner(Json& children, const ComponentRegistry& registry,
               std::vector<std::string>& missing);

}  // namespace derrape
