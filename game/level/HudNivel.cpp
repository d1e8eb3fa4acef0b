#include "game/level/HudNivel.h"

#include <algorithm>

#include "game/SceneJson.h"
#include "game/level/MinimapaPista.h"

namespace derrape {

namespace {

constexpr Color kColorCoche{1, 0.85f, 0.1f, 1};
constexpr Color kColorEnemigo{0.95f, 0.2f, 0.2f, 1};
constexpr Color kColorDerrape{1, 0.55f, 0.1f, 1};
constexpr float kPuntoCoche = 13;  // HUD pixels across.
constexpr float kPuntoEnemigo = 11;

Json Image(const char* picture, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size,
           Color color = kWhite) {
  return {{"type", "UiImage"},     {"picture", picture},          {"anchor", Point(anchor)},
          {"pivot", Point(pivot)}, {"position", Point(position)}, {"size", Point(size)},
          {"color", Rgba(color)}};
}

Json Punto(const std::string& name, const std::string& referencia, const MedidasMinimapa& m,
           float pixeles, Color color, const ComponentRegistry& registry,
           std::vector<std::string>& missing) {
  const Vec2 size(pixeles / m.escala);
  Json components =
      Json::array({Image("punto", {0, 0}, {0.5f, 0.5f}, {m.despx, m.despy}, size, color)});
  if (registry.Find("PosicionMinimapa")) {
    components.push_back({{"type", "PosicionMinimapa"},
                          {"referencia", referencia},
                          {"despx", m.despx},
                          {"despy", m.despy}});
  } else {
    missing.emplace_back("PosicionMinimapa");
  }
  return {{"name", name}, {"components", components}};
}

// The reference size of the HUD canvas `interfaz` describes.
Vec2 TamanoHud(const Json& interfaz) {
  for (const Json& c : interfaz.value("components", Json::array())) {
    if (c.value("type", "") == "UiCanvas" && c.contains("referenceSize"))
      return Vec2(c["referenceSize"][0].get<float>(), c["referenceSize"][1].get<float>());
  }
  return Vec2(1280, 720);  // The canvas' own default.
}

// The minimap's own canvas: its reference size is the HUD's divided by the map's scale, so one
// of its pixels is one minimap unit, and the whole track fits the corner.
Json Minimapa(const TrackLayout& layout, const TrackGeometry& geometry, const LevelRow& row,
              Vec2 hud, const ComponentRegistry& registry, std::vector<std::string>& missing) {
  const MedidasMinimapa m = MedirMinimapa(geometry);
  Json children = Json::array();
  children.push_back({{"name", "Mapa"},
                      {"components", Json::array({Image(NombreMinimapa(layout).c_str(), {0, 0},
                                                        {0, 0}, m.esquina, m.tamano)})}});
  if (registry.Find("CocheAI4")) {
    for (std::size_t k = 1; k <= row.opponents.size(); ++k) {
      const std::string enemigo = "Enemigo" + std::to_string(k);
      children.push_back(
          Punto("Punto" + enemigo, enemigo, m, kPuntoEnemigo, kColorEnemigo, registry, missing));
    }
  }
  // Last, so that the player's dot is drawn over the others.
  children.push_back(Punto("PuntoCoche", "Coche", m, kPuntoCoche, kColorCoche, registry, missing));
  return {{"name", "Minimapa"},
          {"components",
           Json::array(
               {{{"type", "UiCanvas"}, {"referenceSize", Point(hud / m.escala)}, {"order", -1}}})},
          {"children", children}};
}

// The drift bar along the bottom: the backing, the bar that grows to the right from its left
// end (1.25 canvas pixels a frame), and the points label above it.
void Derrape(Json& children, const ComponentRegistry& registry, std::vector<std::string>& missing) {
  const Vec2 anchor(0.5f, 0);
  children.push_back({{"name", "FondoDerrape"},
                      {"components", Json::array({Image("barra_fondo", anchor, {0, 0.5f},
                                                        {-252, 40}, {504, 14})})}});
  Json barra = Json::array({Image("barra", anchor, {0, 0.5f}, {-250, 40}, {0, 10}, kColorDerrape)});
  if (registry.Find("barraDerrape")) {
    barra.push_back(
        {{"type", "barraDerrape"}, {"player", "Coche"}, {"pointsLeft", "Interfaz/PuntosDerrape"}});
  } else {
    missing.emplace_back("barraDerrape");
  }
  children.push_back({{"name", "BarraDerrape"}, {"components", barra}});
  children.push_back({{"name", "PuntosDerrape"},
                      {"components", Json::array({{{"type", "UiText"},
                                                   {"text", "0/100"},
                                                   {"fontSize", 28},
                                                   {"alignment", "center"},
                                                   {"anchor", Point(anchor)},
                                                   {"pivot", {0.5, 0}},
                                                   {"position", {0, 52}},
                                                   {"size", {300, 40}}}})}});
}

}  // namespace

void AddHudNivel(Json& objects, const TrackLayout& layout, const TrackGeometry& geometry,
                 const LevelRow& row, const ComponentRegistry& registry,
                 std::vector<std::string>& missing) {
  for (Json& object : objects) {
    if (object.value("name", "") != "Interfaz") continue;
    Json piezas = Json::array();
    piezas.push_back(Minimapa(layout, geometry, row, TamanoHud(object), registry, missing));
    if (row.derrapar()) Derrape(piezas, registry, missing);
    Json& children = object["children"];
    // Before the fader's overlay, so that it covers them; what comes after it (the pause menu)
    // stays above the pause layer.
    auto at = std::find_if(children.begin(), children.end(),
                           [](const Json& c) { return c.value("name", "") == "Fundido"; });
    children.insert(at, piezas.begin(), piezas.end());
    return;
  }
}

}  // namespace derrape
