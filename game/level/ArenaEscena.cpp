#include "game/level/ArenaEscena.h"

#include <array>

#include "engine/content/SceneLoader.h"
#include "engine/core/Assets.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/SceneJson.h"
#include "game/level/DueloEscena.h"
#include "game/level/GameStateImport.h"
#include "game/level/TrackBuilder.h"
#include "game/level/TrackGeometry.h"

namespace derrape {

namespace {

// A solid block: a wall piece or an obstacle the cars crash into.
struct Bloque {
  // The centre of the block; size is its full width and height.
  Vec2 at;
  Vec2 size;
  const char* picture;
};

// Positions are measured from the arena's centre, so x runs from -size.x / 2 to size.x / 2. Datos
// fills the fields by position, so their order here must match its lists.
struct Arena {
  Vec2 size;                     // The ground inside the outer walls.
  std::vector<Bloque> bloques;   // Cover inside.
  std::vector<Vec2> sitios;      // Kit places.
  std::vector<Vec2> botiquines;  // Kits lying there at the start.
};

// The free arena: a ring of open ground round a central block, four pillars to weave through.
Arena DatosLibre() {
  return {{30, 20},
          {{{0, 0}, {6, 4}, "muro"},
           {{-9, 5}, {1, 1}, "bidon"},
           {{9, 5}, {1, 1}, "bidon"},
           {{-9, -5}, {1, 1}, "bidon"},
           {{9, -5}, {1, 1}, "bidon"}},
          {{-11, 0}, {0, 7}, {11, 0}, {0, -7}},
          {}};
}

// Player `jugador`'s car of the free arena: the split-screen car's template with its
// controller swapped for the arena pair's, and without what only a battle uses (the ram and
// the health bars).
Json CocheLibre(int jugador, const GridSlot& slot, const Template& plantilla,
                const ComponentRegistry& registry, std::vector<std::string>& missing) {
  const std::string n = std::to_string(jugador);
  const std::string tipo = "Car2DControllerBatallaP" + n;
  const std::string deDuelo = "Car2DControllerP" + n;
  const std::string vida = "CalculaVidaP" + n;
  Json o = plantilla.object;
  Json components = Json::array();
  for (Json& c : o["components"]) {
    const std::string t = c.value("type", "");
    if (t == "ColisionCoche") continue;
    if (t == deDuelo) {
      // One lap: no lap text in the arena.
      Json ajustes = AjustesCocheDuelo(jugador, tipo, {{"TotalVueltas", 1}}, registry, missing);
      ajustes["type"] = tipo;
      if (registry.Find(tipo)) components.push_back(std::move(ajustes));
      continue;
    }
    components.push_back(std::move(c));
  }
  o["components"] = std::move(components);
  for (Json& hijo : o["children"]) {
    if (!hijo.contains("components")) continue;
    Json& cs = hijo["components"];
    for (std::size_t i = cs.size(); i-- > 0;) {
      if (cs[i].value("type", "") == vida) cs.erase(i);
    }
  }
  o["name"] = "CocheP" + n;
  o["layer"] = kCapaSuelo;
  o["position"] = Point(slot.at);
  o["rotation"] = NoseRotation(slot.angle);
  return o;
}

// Any number other than 1 gets the second layout, so raising kArenas alone would add scenes that
// repeat it. The starting kits use places that are also in sitios.
Arena Datos(int arena) {
  if (arena == 1) {
    // Open ground with a wall in the middle and four barrels.
    return {{28, 18},
            {{{0, 0}, {0.6f, 6}, "muro"},
             {{-7, 4}, {0.8f, 0.8f}, "bidon"},
             {{7, -4}, {0.8f, 0.8f}, "bidon"},
             {{-7, -4}, {0.8f, 0.8f}, "bidon"},
             {{7, 4}, {0.8f, 0.8f}, "bidon"}},
            {{0, 6}, {0, -6}, {-10, 0}, {10, 0}, {-4, 0}, {4, 0}},
            {{0, 6}, {0, -6}}};
  }
  // A bigger yard with two long walls for cover and barrels in the corners.
  return {{34, 22},
          {{{-6, 3}, {10, 0.6f}, "muro"},
           {{6, -3}, {10, 0.6f}, "muro"},
           {{-13, 8}, {0.8f, 0.8f}, "bidon"},
           {{13, -8}, {0.8f, 0.8f}, "bidon"},
           {{13, 8}, {0.8f, 0.8f}, "bidon"},
           {{-13, -8}, {0.8f, 0.8f}, "bidon"}},
          {{0, 0}, {-12, 0}, {12, 0}, {0, 8}, {0, -8}, {-6, -7}, {6, 7}},
          {{0, 0}, {-12, 0}, {12, 0}}};
}

// `choque`: the block tells the battle cars they hit it (ColisionDuraP1).
Json Solido(const std::string& name, const Bloque& b, bool choque,
            const ComponentRegistry& registry, std::vector<std::string>& missing) {
  Json sprite = {{"type", "Sprite"},
                 {"picture", b.picture},
                 {"size", Point(b.size)},
                 {"layer", "Default"},
                 {"order", 1}};
  if (std::string(b.picture) == "muro") sprite["tile"] = Point({0.64f, b.size.y});
  Json components = Json::array(
      {{{"type", "Body"}, {"bodyType", "static"}},
       {{"type", "BoxCollider"}, {"size", Point(b.size)}, {"friction", 0.1}, {"restitution", 0.2}},
       sprite});
  if (choque) AddIf(components, registry, {{"type", "ColisionDuraP1"}}, missing);
  return {
      {"name", name}, {"layer", kCapaSuelo}, {"position", Point(b.at)}, {"components", components}};
}

Json Circuito(const Arena& a, bool choque, const ComponentRegistry& registry,
              std::vector<std::string>& missing) {
  Json muros = {{"name", "Muros"}, {"children", Json::array()}};
  const Vec2 h = 0.5f * a.size;
  constexpr float kGrosor = 0.6f;
  const std::array<Bloque, 4> borde = {
      {{{0, h.y + kGrosor / 2}, {a.size.x + 2 * kGrosor, kGrosor}, "muro"},
       {{0, -h.y - kGrosor / 2}, {a.size.x + 2 * kGrosor, kGrosor}, "muro"},
       {{-h.x - kGrosor / 2, 0}, {kGrosor, a.size.y}, "muro"},
       {{h.x + kGrosor / 2, 0}, {kGrosor, a.size.y}, "muro"}}};
  int n = 0;
  for (const Bloque& b : borde)
    muros["children"].push_back(
        Solido("Borde" + std::to_string(n++), b, choque, registry, missing));
  n = 0;
  for (const Bloque& b : a.bloques)
    muros["children"].push_back(
        Solido("Cobertura" + std::to_string(n++), b, choque, registry, missing));
  Json camino = {{"name", "Camino"}, {"children", Json::array()}};
  n = 0;
  for (const Vec2& p : a.sitios) {
    // Kit places only: no trigger, so no lap is ever counted.
    Json wp = {{"name", "Sitio" + std::to_string(n)},
               {"position", Point(p)},
               {"components", Json::array()}};
    AddIf(wp["components"], registry, {{"type", "WayPointP1"}, {"currentWP", n}}, missing);
    camino["children"].push_back(std::move(wp));
    ++n;
  }
  Json suelo = {{"name", "Suelo"},
                {"components", Json::array({{{"type", "Sprite"},
                                             {"picture", "asfalto"},
                                             {"size", Point(a.size + Vec2(4, 4))},
                                             {"tile", {2.56f, 2.56f}},
                                             {"layer", "Fondo"},
                                             {"order", 0}}})}};
  return {{"name", "Circuito"}, {"children", Json::array({suelo, muros, camino})}};
}

}  // namespace

// Builds the name the scene is registered under, such as Batalla2 for arena 2; code that loads an
// arena has to use the same name.
std::string EscenaArena(int arena) { return "Batalla" + std::to_string(arena); }

Json ArenaSceneDocument(int arena, const ComponentRegistry& registry,
                        std::vector<std::string>& missing) {
  const Arena a = Datos(arena);
  // The cars start at the two ends, facing each other.
  const GridSlot uno{{-0.5f * a.size.x + 2, 0}, 0};
  const GridSlot dos{{0.5f * a.size.x - 2, 0}, 180};
  Json objects = Json::array(
      {DueloCamara(1, uno.at, registry, missing), DueloCamara(2, dos.at, registry, missing),
       Circuito(a, true, registry, missing), DueloCoche(1, uno, true, registry, missing),
       DueloCoche(2, dos, true, registry, missing), DueloHud(true, registry, missing)});
  int n = 0;
  for (const Vec2& p : a.botiquines) {
    objects.push_back({{"name", "Botiquin" + std::to_string(n++)},
                       {"template", "Botiquin"},
                       {"position", Point(p)}});
  }
  return {{"layers", TrackLayers()}, {"noCollide", TrackNoCollide()}, {"objects", objects}};
}

Json ArenaLibreSceneDocument(const Resources& resources, const ComponentRegistry& registry,
                             std::vector<std::string>& missing) {
  const Arena a = DatosLibre();
  const GridSlot uno{{-0.5f * a.size.x + 2, 0}, 0};
  const GridSlot dos{{0.5f * a.size.x - 2, 0}, 180};
  Json objects = Json::array({DueloCamara(1, uno.at, registry, missing),
                              DueloCamara(2, dos.at, registry, missing),
                              Circuito(a, false, registry, missing)});
  int jugador = 1;
  for (const GridSlot& slot : {uno, dos}) {
    const std::string plantilla = "CocheP" + std::to_string(jugador);
    if (const Template* t = resources.FindTemplate(plantilla)) {
      objects.push_back(CocheLibre(jugador, slot, *t, registry, missing));
    } else {
      missing.push_back("the template " + plantilla);
    }
    ++jugador;
  }
  // The arena pair reads its own touch layout on iOS, not the split-screen controls.
  Json hud = DueloHud(false, registry, missing);
  // Nothing in the arena places the cars: the position texts stay hidden.
  for (Json& hijo : hud["children"]) {
    if (hijo.value("name", "") == "Pos1" || hijo.value("name", "") == "Pos2")
      hijo["active"] = false;
  }
  objects.push_back(std::move(hud));
  return {{"layers", TrackLayers()}, {"noCollide", TrackNoCollide()}, {"objects", objects}};
}

void RegisterArenaScenes(World& world) {
  world.Scenes().AddBuilder(kArenaLibre, [](World& w) {
    BringInGameState(w, 1);
    std::vector<std::string> missing;
    const Json doc = ArenaLibreSceneDocument(w.GetResources(), w.Types(), missing);
    for (const std::string& what : missing)
      w.GetLog().Write(LogLevel::kWarning, std::string(kArenaLibre) + ": " + what +
                                               " is missing; left out of the scene");
    SceneLoader loader(w, kArenaLibre);
    loader.Build(doc);
  });
  for (int arena = 1; arena <= kArenas; ++arena) {
    const std::string escena = EscenaArena(arena);
    world.Scenes().AddBuilder(escena, [arena, escena](World& w) {
      BringInGameState(w, 1);
      std::vector<std::string> missing;
      const Json doc = ArenaSceneDocument(arena, w.Types(), missing);
      for (const std::string& what : missing)
        w.GetLog().Write(LogLevel::kWarning,
                         escena + ": " + what + " is not registered; left out of the scene");
      SceneLoader loader(w, escena);
      loader.Build(doc);
    });
  }
}

}  // namespace derrape
