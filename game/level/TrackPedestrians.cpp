/*
 * Builds the scene description of the pedestrians from a layout's walks. For each walk
 * TrackPedestrians adds the crossing stripes from Paso, if there are any, then the path from
 * Camino and the figure from Peaton. The walk's index ties them together: it numbers the objects,
 * and CaminoPath turns it into the scene path by which the figure and the waits refer to the walk.
 */
#include "game/level/TrackPedestrians.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/SceneJson.h"
#include "game/level/TrackGeometry.h"

namespace derrape {

namespace {

constexpr const char* kGrupo = "Peatones";
// The crossing's stripes: each this long along the walk and this wide across it, one every
// kPasoPaso units, and only where the whole stripe lies on the tarmac.
constexpr float kRayaLargo = 0.35f;
constexpr float kRayaAncho = 1.4f;
// With 0.35 painted out of every 0.7, the gaps are as long as the stripes.
constexpr float kPasoPaso = 0.7f;
constexpr Color kRaya{0.95f, 0.95f, 0.92f, 0.9f};

// Must agree with kGrupo and with the name Camino gives its object; if either changes alone, the
// references to the path no longer match it.
std::string CaminoPath(std::size_t i) {
  std::string path = "Circuito/Peatones/Camino";
  path += std::to_string(i);
  return path;
}

Json Camino(const PedestrianWalk& w, std::size_t i) {
  Json components = Json::array(
      {{{"type", "Path"}, {"curve", w.curve}, {"loop", w.loop}, {"returns", w.returns}}});
  for (const PathNodeSettings& s : w.waits)
    components.push_back({{"type", "NodeBehaviour"},
                          {"path", CaminoPath(i)},
                          {"node", s.node},
                          {"waitTime", s.waitTime},
                          {"speed", s.speed}});
  Json nodes = Json::array();
  for (std::size_t k = 0; k < w.points.size(); ++k)
    nodes.push_back({{"name", "point" + std::to_string(k)}, {"position", Point(w.points[k])}});
  return {{"name", "Camino" + std::to_string(i)},
          {"components", std::move(components)},
          {"children", std::move(nodes)}};
}

// Neighbours wear the other shirt.
Json Peaton(const PedestrianWalk& w, std::size_t i) {
  return {{"name", "Peaton" + std::to_string(i)},
          {"template", "Peaton"},
          {"layer", kCapaSuelo},
          {"position", Point(w.points.front())},
          {"overrides",
           {{"TargetWalker", {{"m_pathController", CaminoPath(i)}, {"m_speed", w.speed}}},
            {"Sprite", {{"picture", i % 2 ? "peaton_2" : "peaton_1"}}}}}};
}

// Measures against every segment of the closed centre line, the modulo joining the last point to
// the first. With no centre points it returns the huge starting value, so no stripe is laid.
float DistanceToCentre(const TrackGeometry& g, Vec2 p) {
  float best = 1e30f;
  const std::size_t m = g.centre.size();
  for (std::size_t s = 0; s < m; ++s)
    best = std::min(best, DistanceToSegment(p, g.centre[s].at, g.centre[(s + 1) % m].at));
  return best;
}

// The stripes of every stretch of the walk that runs over the tarmac; null when none does.
Json Paso(const PedestrianWalk& w, std::size_t i, const TrackGeometry& g, float halfWidth) {
  Json rayas = Json::array();
  const float margin = 0.5f * kRayaLargo;
  for (std::size_t k = 0; k + 1 < w.points.size(); ++k) {
    const Vec2 a = w.points[k];
    const Vec2 b = w.points[k + 1];
    const float len = glm::length(b - a);
    // The layout reader keeps neighbouring points at least 0.05 apart, so `len` is not zero for a
    // layout it has read.
    const Vec2 d = (b - a) / len;
    const float angle = glm::degrees(std::atan2(d.y, d.x));
    // Starts half a step in: a stretch 2 units long has stripe centres at 0.35, 1.05 and 1.75.
    for (float s = 0.5f * kPasoPaso; s < len; s += kPasoPaso) {
      const Vec2 p = a + d * s;
      // Keeps half a stripe's length clear of the edge. On a road 4 wide, centres up to 2 - 0.175
      // = 1.825 from the centre line are kept.
      if (DistanceToCentre(g, p) > halfWidth - margin) continue;
      rayas.push_back({{"name", "Raya" + std::to_string(rayas.size())},
                       {"position", Point(p)},
                       {"rotation", angle},
                       {"components", Json::array({{{"type", "Sprite"},
                                                    {"picture", "blanco"},
                                                    {"size", {kRayaLargo, kRayaAncho}},
                                                    {"color", Rgba(kRaya)},
                                                    {"layer", "Fondo"},
                                                    {"order", 4}}})}});
    }
  }
  if (rayas.empty()) return nullptr;
  return {{"name", "Paso" + std::to_string(i)}, {"children", std::move(rayas)}};
}

}  // namespace

Json TrackPedestrians(const TrackLayout& t, const TrackGeometry& g) {
  Json children = Json::array();
  for (std::size_t i = 0; i < t.pedestrians.size(); ++i) {
    // A walk that never reaches the tarmac gives null and adds no group, so PasoN numbers may have
    // gaps while CaminoN and PeatonN do not.
    if (Json paso = Paso(t.pedestrians[i], i, g, 0.5f * t.width); !paso.is_null())
      children.push_back(std::move(paso));
    children.push_back(Camino(t.pedestrians[i], i));
    children.push_back(Peaton(t.pedestrians[i], i));
  }
  return {{"name", kGrupo}, {"children", std::move(children)}};
}

}  // namespace derrape
