#pragma once
// A track layout as content: the closed centre line in driving order, its width, walls, kerbs,
// friction zones, bridges, jumps and the places of props and barrels, read from
// content/tracks/NAME.json. The format is described in docs/content.md.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/path/PathNodeSettings.h"

namespace derrape {

// A bad layout: the message names the file and the entry ("points[3]", "bridges[0].to"...).
struct TrackError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One point of the centre line as written, with what the waypoint there carries.
struct ControlPoint {
  Vec2 at{0, 0};
  int freno = 0;       // An AI car's speed limit in percent inside the waypoint; 0: none.
  bool salto = false;  // The waypoint makes a car jump; a ramp is drawn before it.
};

// A stretch of the centre line (from one control point to a later one) carried on a deck.
struct BridgeSpan {
  int from = 0;
  int to = 0;
};

struct FrictionZone {
  std::string kind;  // "tierra" (dirt) or "cesped" (grass): the picture and the kind of ground.
  Vec2 center{0, 0};
  Vec2 size{1, 1};
  float rotation = 0;     // Degrees about z.
  float friccion = 2.5f;  // The drag a car gets inside.
};

// A hand-placed wall: a chain of points on a collision layer.
struct WallChain {
  std::vector<Vec2> points;
  bool loop = false;
  std::string layer = "Suelo";
};

// Oil patches, cones and spectators: where they stand.
struct PropPlace {
  Vec2 at{0, 0};
  float rotation = 0;
};

// A pedestrian's walk beside (and across) the road: the path's nodes in walking order, its pace
// and what it does at its ends, and the nodes where it stands a while (a crossing's kerb).
struct PedestrianWalk {
  std::vector<Vec2> points;
  float speed = 1.2f;   // World units per second.
  bool returns = true;  // Back and forth; otherwise, with loop false, it stops at the end.
  bool loop = false;
  bool curve = false;  // A smooth curve through the points instead of straight lines.
  std::vector<PathNodeSettings> waits;
};

struct TrackLayout {
  std::string name;
  std::string file;  // Where it was read from, for messages.
  std::vector<ControlPoint> points;
  int subdivide = 1;        // Centre points made per control segment (Catmull-Rom); 1: as written.
  float width = 4.0f;       // Tarmac width.
  bool sideWalls = true;    // Walls along both edges.
  float wallOffset = 1.0f;  // From the tarmac edge to the wall.
  std::vector<WallChain> walls;  // Hand-placed walls besides (or instead of) the side walls.
  bool kerbs = true;
  float kerbTurn = 4.0f;      // Degrees of turn at a centre point from which it has a kerb.
  float grassMargin = 10.0f;  // Grass beyond the track's bounds.
  float reach = 0;            // Waypoint reach radius `distancia`; 0: half the width.
  int gridSlots = 6;
  float gridSpacing = 1.8f;  // Along the road between two grid rows.
  std::vector<FrictionZone> friction;
  std::vector<BridgeSpan> bridges;
  std::vector<PropPlace> oil;
  std::vector<PropPlace> cones;
  std::vector<PropPlace> spectators;
  std::vector<PropPlace> barrels;  // Hard obstacles on the tarmac: they crash the player's car.
  std::vector<PedestrianWalk> pedestrians;
};

// Reads a layout; TrackError naming `file` and the entry for anything wrong or unknown.
TrackLayout ParseTrackLayout(const Json& doc, const std::string& file);
// Parses text; a syntax error is a TrackError too.
TrackLayout ParseTrackLayoutText(const std::string& text, const std::string& file);
TrackLayout ReadTrackLayout(const std::string& path);

}  // namespace derrape
