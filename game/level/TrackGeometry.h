#pragma once
// The shapes a layout makes: the centre points (smoothed), the walls on their collision layers,
// the waypoints in racing-line order with their settings, the kerbs and the start grid. Checks
// that the track can be driven: no crossing except over a bridge, no wall across the road, no
// bend too tight for the width, zones off the tarmac.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/level/TrackLayout.h"

namespace derrape {

inline constexpr const char* kCapaSuelo = "Suelo";
inline constexpr const char* kCapaPuente = "Puente";

struct CentrePoint {
  Vec2 at{0, 0};
  Vec2 dir{1, 0};     // Unit direction of travel.
  Vec2 left{0, 1};    // Unit normal to the left of travel.
  float turn = 0;     // Degrees turned here, positive to the left.
  bool deck = false;  // On a bridge deck.
  int control = -1;   // The control point this is, or -1 for a point made by smoothing.
};

struct WallLine {
  std::vector<Vec2> points;
  bool loop = false;
  std::string layer;
};

struct WaypointPlace {
  Vec2 at{0, 0};
  float angle = 0;  // Degrees of the direction of travel.
  int currentWP = 0;
  float distancia = 0.3f;
  int freno = 0;
  bool salto = false;
  bool cambioOrder = false;
  std::string layer;         // The road's layer after this waypoint.
  std::string triggerLayer;  // The collision layer of the trigger: the road's layer before it.
  float across = 0;          // Trigger length across the road.
};

// A piece of tarmac, kerb or deck: a rectangle along a segment.
struct Strip {
  Vec2 center{0, 0};
  float angle = 0;
  Vec2 size{0, 0};  // Along, across.
  float from = 0;   // Distance along the centre line at its back end: where its pattern starts.
};

struct GridSlot {
  Vec2 at{0, 0};
  float angle = 0;
};

struct TrackGeometry {
  std::vector<CentrePoint> centre;
  std::vector<WallLine> walls;
  std::vector<WaypointPlace> waypoints;  // In racing-line order: waypoints[i].currentWP == i.
  // The drawn road follows the centre line more finely than its points where it bends, so
  // the edges of a bend are smooth rather than a polygon's.
  std::vector<Strip> tarmac;  // Ground stretches.
  std::vector<Strip> deck;    // Bridge stretches, wide enough to reach over the walls.
  std::vector<Strip> kerbs;
  std::vector<GridSlot> grid;
  Strip finish;               // The start and finish line.
  Vec2 min{0, 0}, max{0, 0};  // Bounds of the track and its walls.
};

// Degrees the drawn road turns at most between two of its pieces.
inline constexpr float kGiroPorPieza = 4.0f;

// The width of a bridge deck: the middles of the picture's rails (6 of its 128 pixels in from
// each side) stand on the deck's walls, so the deck covers the road below from wall to wall.
float DeckWidth(const TrackLayout& layout);

// TrackError naming the layout's file and the entry for a track that cannot be driven.
TrackGeometry ComputeTrackGeometry(const TrackLayout& layout);

// Distance from p to the segment ab.
float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b);
// Whether the segments ab and cd cross (touching ends do not count).
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d);

}  // namespace derrape
