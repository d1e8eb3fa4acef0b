#pragma once
// The level scenes' HUD pieces of the race HUD: the minimap (its own canvas under "Interfaz",
// scaled so that the whole track fits the lower left corner, with a dot for the player's car
// and one per opponent) and, in a drift challenge, the drift bar with its backing and label.
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "game/level/LevelTable.h"
#include "game/level/TrackGeometry.h"
#include "game/level/TrackLayout.h"

namespace derrape {

// Adds the pieces to the "Interfaz" object of a level scene's `objects`, before its fader
// overlay so that the fade covers them. The opponents' dots come only with the opponents (when
// "CocheAI4" is registered); types that are not registered are left out and listed in `missing`.
void AddHudNivel(Json& objects, const TrackLayout& layout, const TrackGeometry& geometry,
                 const LevelRow& row, const ComponentRegistry& registry,
                 std::vector<std::string>& missing);

}  // namespace derrape
