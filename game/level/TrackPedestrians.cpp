#include "game/level/TrackPedestrians.h"

#include <string>

#include "game/SceneJson.h"
#include "game/level/TrackGeometry.h"

namespace derrape {

namespace {

constexpr const char* kGrupo = "Peatones";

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

}  // namespace

Json TrackPedestrians(const TrackLayout& t) {
  Json children = Json::array();
  for (std::size_t i = 0; i < t.pedestrians.size(); ++i) {
    children.push_back(Camino(t.pedestrians[i], i));
    children.push_back(Peaton(t.pedestrians[i], i));
  }
  return {{"name", kGrupo}, {"children", std::move(children)}};
}

}  // namespace derrape
