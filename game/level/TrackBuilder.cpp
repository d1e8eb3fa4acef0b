#include "game/level/TrackBuilder.h"

#include <cmath>
#include <string>
#include <string_view>

#include "game/SceneJson.h"
#include "game/level/TrackHazards.h"
#include "game/level/TrackPedestrians.h"

namespace derrape {

namespace {

// One repetition of each picture that repeats across a piece, in world units.
Vec2 TileOf(std::string_view picture, Vec2 size) {
  // Grass and tarmac repeat both ways. Kerbs, walls and the finish line repeat only along their
  // length, since the tile is as high as the piece itself.
  if (picture == "cesped") return {5.12f, 5.12f};
  if (picture == "asfalto" || picture == "tierra") return {2.56f, 2.56f};
  if (picture == "bordillo" || picture == "muro" || picture == "meta") return {0.64f, size.y};
  // The repeat runs along y here because StripObject has already swapped the sides of a deck
  // piece, so size.x is the width of the road.
  if (picture == "puente") return {size.x, 1.28f};
  return {0, 0};  // Drawn once, stretched to the size.
}

Json SpriteDesc(const char* picture, Vec2 size, const char* layer, int order) {
  return {{"type", "Sprite"},    {"picture", picture},
          {"size", Point(size)}, {"tile", Point(TileOf(picture, size))},
          {"layer", layer},      {"order", order}};
}

Json Group(const std::string& name) { return {{"name", name}, {"children", Json::array()}}; }

// Where a repeating picture starts on a piece `from` along the road, so that the pieces of a
// road carry one pattern from the start line on (0 for a picture drawn once).
float TileStart(float from, float tile) {
  if (!(tile > 0)) return 0;
  const float start = std::fmod(from, tile);
  return start < 0 ? start + tile : start;
}

// A rectangle piece along a segment; `alongY` for pictures that repeat along their height.
Json StripObject(const std::string& name, const Strip& s, const char* picture, const char* layer,
                 int order, bool alongY = false) {
  const Vec2 size = alongY ? Vec2(s.size.y, s.size.x) : s.size;
  Json sprite = SpriteDesc(picture, size, layer, order);
  const Vec2 tile = TileOf(picture, size);
  const float start = TileStart(s.from, alongY ? tile.y : tile.x);
  if (start > 0) sprite["tileOffset"] = Point(alongY ? Vec2(0, start) : Vec2(start, 0));
  return {{"name", name},
          {"position", Point(s.center)},
          {"rotation", alongY ? NoseRotation(s.angle) : s.angle},
          {"components", Json::array({std::move(sprite)})}};
}

Json Ground(const TrackLayout& t, const TrackGeometry& g) {
  // The margin is added on both sides: bounds from 0 to 40 with a margin of 5 give 50 units of
  // grass, still centred on 20.
  const Vec2 size = g.max - g.min + Vec2(2 * t.grassMargin);
  return {{"name", "Cesped"},
          {"position", Point(0.5f * (g.min + g.max))},
          {"components", Json::array({SpriteDesc("cesped", size, "Fondo", 0)})}};
}

Json Walls(const TrackGeometry& g) {
  Json muros = Group("Muros");
  for (std::size_t w = 0; w < g.walls.size(); ++w) {
    const WallLine& line = g.walls[w];
    const bool deck = line.layer == kCapaPuente;
    Json points = Json::array();
    for (const Vec2& p : line.points) points.push_back(Point(p));
    Json wall = {{"name", "Muro" + std::to_string(w)},
                 {"layer", line.layer},
                 {"components", Json::array({{{"type", "ChainCollider"},
                                              {"points", points},
                                              {"loop", line.loop},
                                              {"friction", 0.1},
                                              {"restitution", 0.2}}})},
                 {"children", Json::array()}};
    const std::size_t n = line.points.size();
    const std::size_t segments = line.loop ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) {
      // Over the deck the picture's own rails show the wall; a barrier is drawn only where the
      // wall stands on the ground, at each end of the bridge.
      if (deck && i > 0 && i + 1 < segments) continue;
      const Vec2 a = line.points[i], b = line.points[(i + 1) % n];
      const Vec2 d = b - a;
      const Strip piece{0.5f * (a + b), std::atan2(d.y, d.x) * 57.2957795f,
                        Vec2(glm::length(d) + 0.1f, 0.3f)};
      wall["children"].push_back(StripObject("Bloque" + std::to_string(i), piece, "muro",
                                             deck ? "Puente" : "Default", deck ? 2 : 1));
    }
    muros["children"].push_back(std::move(wall));
  }
  return muros;
}

// The box is a trigger, so a zone does not block cars. The zone's kind doubles as its picture
// name, and TileOf must know that name for the picture to repeat. Within "Fondo" the orders run
// grass 0, zones 1, kerbs 2, tarmac 3.
Json Friction(const TrackLayout& t) {
  Json zonas = Group("Zonas");
  for (std::size_t i = 0; i < t.friction.size(); ++i) {
    const FrictionZone& z = t.friction[i];
    // The zone's behaviour comes with the surfaces; the drag it gives stays in the layout.
    zonas["children"].push_back(
        {{"name", "Friccion" + std::to_string(i)},
         {"layer", kCapaSuelo},
         {"position", Point(z.center)},
         {"rotation", z.rotation},
         {"components",
          Json::array({{{"type", "BoxCollider"}, {"size", Point(z.size)}, {"isTrigger", true}},
                       SpriteDesc(z.kind.c_str(), z.size, "Fondo", 1),
                       FrictionSurface()})}});
  }
  return zonas;
}

Json Ramps(const TrackLayout& t, const TrackGeometry& g) {
  Json rampas = Group("Rampas");
  // Counts ramps, not waypoints, so the names run on without gaps: jumps at waypoints 4 and 9 give
  // "Rampa0" and "Rampa1".
  int n = 0;
  for (const WaypointPlace& w : g.waypoints) {
    if (!w.salto) continue;
    const float a = w.angle / 57.2957795f;
    // The centre lies half the ramp's length behind the waypoint. With the waypoint at x = 10 and
    // travel along +x, the ramp is centred on 9.4 and spans 8.8 to 10.
    const Vec2 dir(std::cos(a), std::sin(a));
    // The lip (the picture's top edge) at the waypoint, facing the way the cars go.
    const Strip ramp{w.at - dir * 0.6f, w.angle, Vec2(1.2f, 0.7f * t.width)};
    rampas["children"].push_back(
        StripObject("Rampa" + std::to_string(n++), ramp, "rampa", "Default", 1, true));
  }
  return rampas;
}

// The box is thin along the travel and long across it, so it takes the plain travel angle, not
// NoseRotation. The object's own layer decides what can touch the trigger, while the "layer"
// inside the component is the road's layer after it; the two differ where a bridge begins or ends.
Json Waypoints(const TrackGeometry& g) {
  Json camino = Group("Camino");
  for (const WaypointPlace& w : g.waypoints) {
    camino["children"].push_back(
        {{"name", "WP" + std::to_string(w.currentWP)},
         {"layer", w.triggerLayer},
         {"position", Point(w.at)},
         {"rotation", w.angle},
         {"components", Json::array({{{"type", "BoxCollider"},
                                      {"size", Json::array({0.5f, w.across})},
                                      {"isTrigger", true}},
                                     {{"type", "WayPoint"},
                                      {"distancia", w.distancia},
                                      {"currentWP", w.currentWP},
                                      {"cambioOrder", w.cambioOrder},
                                      {"salto", w.salto},
                                      {"layer", w.layer},
                                      {"freno", w.freno}}})}});
  }
  return camino;
}

// The slots are bare places without components. Their rotation already includes the nose
// correction, so it must not be applied a second time.
Json Grid(const TrackGeometry& g) {
  Json parrilla = Group("Parrilla");
  for (std::size_t i = 0; i < g.grid.size(); ++i) {
    parrilla["children"].push_back({{"name", "Salida" + std::to_string(i)},
                                    {"position", Point(g.grid[i].at)},
                                    {"rotation", NoseRotation(g.grid[i].angle)}});
  }
  return parrilla;
}

}  // namespace

Json TrackObject(const TrackLayout& t, const TrackGeometry& g) {
  Json circuito = Group(kGrupoCircuito);
  // Refers to the array inside circuito, so each push lands in the returned object; do not replace
  // that array while the reference is in use.
  Json& children = circuito["children"];
  children.push_back(Ground(t, g));
  children.push_back(Friction(t));
  Json asfalto = Group("Asfalto");
  for (std::size_t i = 0; i < g.tarmac.size(); ++i)
    asfalto["children"].push_back(
        StripObject("Asfalto" + std::to_string(i), g.tarmac[i], "asfalto", "Fondo", 3));
  children.push_back(std::move(asfalto));
  Json bordillos = Group("Bordillos");
  for (std::size_t i = 0; i < g.kerbs.size(); ++i)
    bordillos["children"].push_back(
        StripObject("Bordillo" + std::to_string(i), g.kerbs[i], "bordillo", "Fondo", 2));
  children.push_back(std::move(bordillos));
  Json puente = Group("Puente");
  for (std::size_t i = 0; i < g.deck.size(); ++i)
    puente["children"].push_back(
        StripObject("Tablero" + std::to_string(i), g.deck[i], "puente", "Puente", 0, true));
  children.push_back(std::move(puente));
  children.push_back(StripObject("Meta", g.finish, "meta", "Default", 0));
  children.push_back(Ramps(t, g));
  children.push_back(Walls(g));
  children.push_back(TrackHazards(t));
  // Without pedestrians this entry is left out, whereas kerbs or decks without pieces still leave
  // an empty group. The position of later children therefore varies, so find them by name and not
  // by index.
  if (!t.pedestrians.empty()) children.push_back(TrackPedestrians(t, g));
  children.push_back(Grid(g));
  children.push_back(Waypoints(g));
  return circuito;
}

Json TrackLayers() { return Json::array({kCapaSuelo, kCapaPuente}); }

// The outer array is a list of pairs and holds one pair, so both levels of brackets are needed.
Json TrackNoCollide() { return Json::array({Json::array({kCapaSuelo, kCapaPuente})}); }

}  // namespace derrape
