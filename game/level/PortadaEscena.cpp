#include "game/level/PortadaEscena.h"

#include <map>

#include "engine/content/SceneLoader.h"
#include "engine/core/World.h"
#include "game/SceneJson.h"
#include "game/level/Forma.h"
#include "game/level/GameStateImport.h"

namespace derrape {

namespace {

// Where the title's own pieces go upright (on the 960 x 1280 canvas): the title and its line
// in the upper half, clear of the car and the "press" sprite below the middle.
struct Sitio {
  Vec2 position;
  Vec2 size;
  int fontSize = 0;  // 0: the piece's font grows as every upright piece's does.
};
const std::map<std::string, Sitio, std::less<>>& SitiosVerticales() {
  static const std::map<std::string, Sitio, std::less<>> sitios = {
      {"Titulo", {{0, 190}, {860, 215}}},
      {"Subtitulo", {{0, 20}, {900, 60}, 40}},
  };
  return sitios;
}

Vec2 Leer(const Json& v) { return {v[0].get<float>(), v[1].get<float>()}; }

// One piece of the canvas upright: its named place, or the place every upright piece takes.
void Enderezar(Json& pieza, const Forma& f) {
  const auto& sitios = SitiosVerticales();
  const auto sitio = sitios.find(pieza.value("name", std::string()));
  for (Json& c : pieza["components"]) {
    if (sitio != sitios.end()) {
      if (c.contains("position")) c["position"] = Point(sitio->second.position);
      if (c.contains("size")) c["size"] = Point(sitio->second.size);
      if (c.contains("fontSize")) {
        c["fontSize"] =
            sitio->second.fontSize ? sitio->second.fontSize : f.F(c["fontSize"].get<int>());
      }
      continue;
    }
    if (c.contains("position")) c["position"] = Point(f.P(Leer(c["position"])));
    if (c.contains("size")) c["size"] = Point(f.S(Leer(c["size"])));
    if (c.contains("fontSize")) c["fontSize"] = f.F(c["fontSize"].get<int>());
  }
}

}  // namespace

void PortadaVertical(Json& doc, const ComponentRegistry& registry,
                     std::vector<std::string>& missing) {
  const Forma f{true};
  for (Json& o : doc["objects"]) {
    if (o.value("name", std::string()) != "Interfaz") continue;
    for (Json& c : o["components"]) {
      if (c.value("type", std::string()) == "UiCanvas") c["referenceSize"] = Point(f.Lienzo());
    }
    AddIf(o["components"], registry, {{"type", "scaleCanvas"}}, missing);
    if (o.contains("children")) {
      for (Json& pieza : o["children"]) Enderezar(pieza, f);
    }
  }
}

void RegisterPortadaScene(World& world) {
  const auto file = world.Scenes().File(kEscenaPrimera);
  if (!file) {
    world.GetLog().Write(LogLevel::kError, "No scene file for the title; it cannot be shown");
    return;
  }
  world.Scenes().AddBuilder(kEscenaPrimera, [path = *file](World& w) {
    Json doc = SceneLoader::ReadFile(path);
    // An upright (phone) screen gets the upright layout.
    if (w.App().ScreenHeight() > w.App().ScreenWidth()) {
      std::vector<std::string> missing;
      PortadaVertical(doc, w.Types(), missing);
      for (const std::string& what : missing) {
        std::string aviso = kEscenaPrimera;
        aviso += ": " + what + " is not registered; left out of the scene";
        w.GetLog().Write(LogLevel::kWarning, aviso);
      }
    }
    SceneLoader loader(w, path);
    loader.Build(doc);
  });
}

}  // namespace derrape
