#pragma once
// The minimap of a level: its measures (how big, where in the screen's lower left corner, where
// the world's origin falls) and its picture, the track's road seen from above, made as SVG text
// from the track's centre line and registered as a picture under the track's name.
#include <string>

#include "engine/core/Math.h"
#include "game/level/TrackGeometry.h"
#include "game/level/TrackLayout.h"

namespace derrape {

class Resources;

struct MedidasMinimapa {
  static constexpr float kUnidadesPorMundo = 100.0f / 20.0f;  // Minimap units per world unit.
  static constexpr float kAnchoMax = 240;  // HUD pixels the map may take at most.
  static constexpr float kAltoMax = 180;
  static constexpr float kMargen = 16;  // HUD pixels from the screen's edges.

  float escala = 1;    // HUD pixels per minimap unit.
  Vec2 tamano{0, 0};   // The map picture's box, in minimap units.
  Vec2 esquina{0, 0};  // Its lower left corner from the screen's, in minimap units.
  float despx = 0;     // Where the world's origin falls, from the screen's lower left corner,
  float despy = 0;     // in minimap units.
};

// The measures for a track of those bounds: the whole of it fits kAnchoMax by kAltoMax pixels.
MedidasMinimapa MedirMinimapa(const TrackGeometry& geometry);

// "minimapa_" + the layout's name.
std::string NombreMinimapa(const TrackLayout& layout);

// The map's backing: opaque, so that nothing of the race below (a car, its health bar, a
// spectator) shows through the map and seems to be on it.
inline constexpr const char* kFondoMinimapa = "#22262e";

// The road (a dark edge, then the tarmac, the bridge decks over it, the finish line) on the
// backing, over the track's bounds, y up as in the world.
std::string MinimapaSvg(const TrackLayout& layout, const TrackGeometry& geometry);

// Registers the minimap's picture of a track under NombreMinimapa (replacing an older one).
void RegistrarMinimapa(Resources& resources, const TrackLayout& layout,
                       const TrackGeometry& geometry);

}  // namespace derrape
