#pragma once
// A layout's map as SVG: grass bounds, tarmac, kerbs, decks, walls coloured by layer (ground
// grey, deck orange), friction zones, props, the start grid, and every waypoint as a bar across
// the road with its index (layer changes in blue, jumps in red, brakes in purple).
#include <string>

#include "game/level/TrackGeometry.h"
#include "game/level/TrackLayout.h"

namespace derrape {

std::string TrackMapSvg(const TrackLayout& layout, const TrackGeometry& geometry);

}  // namespace derrape
