/*
 * Draws one track as SVG text, from the layout as written and the geometry computed from it. A
 * small writer turns world positions into pixels and appends elements to a single stream, which is
 * returned as a string at the end. SVG paints in document order, so the sequence of calls decides
 * what covers what: ground and road first, then walls, waypoints, grid, props, walks and the
 * title. The writer's bounds must be set before the first shape, because the pixel conversion
 * depends on them.
 */
#include "apps/derrape-tracks/TrackMap.h"

#include <cmath>
#include <sstream>

namespace derrape {

namespace {

constexpr float kScale = 8.0f;  // Pixels per world unit.

// Positions, rectangle sizes and dot radii are given in world units, while stroke widths and font
// sizes are already pixels and are not scaled.
struct Svg {
  Vec2 min, max;
  std::ostringstream out;
  // SVG y grows downwards; the world's grows upwards.
  float X(float x) const { return (x - min.x) * kScale; }
  // Measured down from the top edge: with max.y at 50, a point at y 47 lands 24 pixels below the
  // top.
  float Y(float y) const { return (max.y - y) * kScale; }

  // A closed shape becomes a polygon, which SVG joins from last point to first, so callers need
  // not repeat the first point.
  void Poly(const std::vector<Vec2>& pts, bool closed, const char* stroke, float width,
            const char* fill = "none") {
    out << (closed ? "<polygon" : "<polyline") << " fill=\"" << fill << "\" stroke=\"" << stroke
        << "\" stroke-width=\"" << width << "\" points=\"";
    for (const Vec2& p : pts) out << X(p.x) << "," << Y(p.y) << " ";
    out << "\"/>\n";
  }
  void Rect(const Strip& s, const char* fill) {
    // Degrees to radians (180 / pi). u runs along the strip's length and v is u turned a quarter
    // left: at 90 degrees u is (0, 1) and v is (-1, 0).
    const float a = s.angle / 57.2957795f;
    const Vec2 u(std::cos(a), std::sin(a)), v(-u.y, u.x);
    const Vec2 h = 0.5f * s.size;
    // The corners go round the outline in order; swapping two neighbours would make the polygon
    // cross itself.
    Poly({s.center - u * h.x - v * h.y, s.center + u * h.x - v * h.y, s.center + u * h.x + v * h.y,
          s.center - u * h.x + v * h.y},
         true, "none", 0, fill);
  }
  void Line(Vec2 a, Vec2 b, const char* stroke, float width) {
    out << "<line x1=\"" << X(a.x) << "\" y1=\"" << Y(a.y) << "\" x2=\"" << X(b.x) << "\" y2=\""
        << Y(b.y) << "\" stroke=\"" << stroke << "\" stroke-width=\"" << width << "\"/>\n";
  }
  void Dot(Vec2 p, float r, const char* fill) {
    out << "<circle cx=\"" << X(p.x) << "\" cy=\"" << Y(p.y) << "\" r=\"" << r * kScale
        << "\" fill=\"" << fill << "\"/>\n";
  }
  // The point is the left end of the text's baseline, so the letters stand above it and run to the
  // right.
  void Label(Vec2 p, const std::string& text, const char* fill, int size = 9) {
    out << "<text x=\"" << X(p.x) << "\" y=\"" << Y(p.y) << "\" font-size=\"" << size
        << "\" font-family=\"sans-serif\" fill=\"" << fill << "\">" << text << "</text>\n";
  }
};

}  // namespace

std::string TrackMapSvg(const TrackLayout& t, const TrackGeometry& g) {
  Svg s;
  // A margin of 4 units on each side: a track of 100 by 60 units gives a picture of 864 by 544
  // pixels.
  s.min = g.min - Vec2(4);
  s.max = g.max + Vec2(4);
  const Vec2 size = (s.max - s.min) * kScale;
  s.out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << size.x << "\" height=\""
        << size.y << "\">\n<rect x=\"0\" y=\"0\" width=\"" << size.x << "\" height=\"" << size.y
        << "\" fill=\"#5b8f3a\"/>\n";
  // Zones go under the road, so they show just where no later shape covers them. A kind other than
  // "tierra" gets the dark green.
  for (const FrictionZone& z : t.friction)
    s.Rect(Strip{z.center, z.rotation, z.size}, z.kind == "tierra" ? "#a0764a" : "#3f6e26");
  // Kerbs come before the tarmac, which hides the part of them it overlaps. Decks come after it,
  // so a bridge is seen on top of the road it crosses.
  for (const Strip& k : g.kerbs) s.Rect(k, "#d33");
  for (const Strip& a : g.tarmac) s.Rect(a, "#555");
  for (const Strip& d : g.deck) s.Rect(d, "#b98b52");
  s.Rect(g.finish, "#fff");
  std::vector<Vec2> centre;
  for (const CentrePoint& c : g.centre) centre.push_back(c.at);
  s.Poly(centre, true, "#ddd", 0.6f);
  for (const WallLine& w : g.walls)
    s.Poly(w.points, w.loop, w.layer == kCapaPuente ? "#f90" : "#222", 2.0f);
  for (const WaypointPlace& w : g.waypoints) {
    // The bar stands at right angles to the waypoint's angle and is centred on it: at angle 0 it
    // runs along y, half of w.across to either side.
    const float a = w.angle / 57.2957795f;
    const Vec2 across(-std::sin(a), std::cos(a));
    // The first match wins, so a waypoint that both changes layer and jumps is drawn blue.
    const char* colour = w.cambioOrder ? "#06f" : w.salto ? "#f00" : w.freno ? "#a0f" : "#ff0";
    s.Line(w.at - across * (0.5f * w.across), w.at + across * (0.5f * w.across), colour,
           w.cambioOrder || w.salto ? 2.0f : 0.7f);
    // Indices are written at multiples of 5 and at layer changes and jumps, half a unit past the
    // bar's end, which keeps close waypoints readable.
    if (w.currentWP % 5 == 0 || w.cambioOrder || w.salto)
      s.Label(w.at + across * (0.5f * w.across + 0.5f), std::to_string(w.currentWP), colour);
  }
  // The first grid place is cyan and the others white; the short line from each dot shows which
  // way the car faces.
  for (std::size_t i = 0; i < g.grid.size(); ++i) {
    s.Dot(g.grid[i].at, 0.4f, i == 0 ? "#0ff" : "#fff");
    const float a = g.grid[i].angle / 57.2957795f;
    s.Line(g.grid[i].at, g.grid[i].at + Vec2(std::cos(a), std::sin(a)) * 1.2f, "#0ff", 1.5f);
  }
  for (const PropPlace& p : t.oil) s.Dot(p.at, 0.4f, "#000");
  for (const PropPlace& p : t.cones) s.Dot(p.at, 0.2f, "#f80");
  for (const PropPlace& p : t.spectators) s.Dot(p.at, 0.2f, "#f0f");
  for (const PropPlace& p : t.barrels) s.Dot(p.at, 0.22f, "#334");
  // Pedestrian walks: their way, their nodes, a ring where they wait.
  for (const PedestrianWalk& w : t.pedestrians) {
    s.Poly(w.points, w.loop, "#7df", 1.2f);
    for (const Vec2& p : w.points) s.Dot(p, 0.25f, "#7df");
    // n.node is an index into this walk's own points and must be within them. The wait is cut to
    // whole seconds, so 2.7 reads "2s".
    for (const PathNodeSettings& n : w.waits)
      s.Label(w.points[static_cast<std::size_t>(n.node)] + Vec2(0.4f, 0.4f),
              std::to_string(static_cast<int>(n.waitTime)) + "s", "#7df");
  }
  // With y flipped, s.min is the bottom left corner of the picture, so the title sits one unit in
  // from there.
  s.Label(s.min + Vec2(1, 1), t.name + " (" + std::to_string(g.waypoints.size()) + " waypoints)",
          "#fff", 14);
  s.out << "</svg>\n";
  return s.out.str();
}

}  // namespace derrape
