#include "game/level/DueloEscena.h"

#include <functional>

#include "engine/content/SceneLoader.h"
#include "engine/core/World.h"
#include "game/SceneJson.h"
#include "game/level/BannerEscena.h"
#include "game/level/GameStateImport.h"
#include "game/level/MenuPausaEscena.h"
#include "game/level/Opponents.h"
#include "game/level/TrackBuilder.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

namespace {

constexpr float kBajoReloj = 80;     // Canvas pixels from the top to the clock plate's foot.
constexpr float kLineaLarga = 4000;  // Longer than any screen's canvas is tall.

// The single-player track parts and their two-player counterparts.
constexpr std::pair<const char*, const char*> kPartesDuelo[] = {
    {"WayPoint", "WayPointP1"},
    {"ColisionDura", "ColisionDuraP1"},
    {"ColliderFriccion", "ColliderFriccionP1"},
    {"DibujaCamino", "DibujaCamino2P"}};

// Every component of the track description that has a two-player counterpart becomes it.
void APartesDuelo(Json& o, const ComponentRegistry& registry, std::vector<std::string>& missing) {
  if (o.contains("components")) {
    Json& comps = o["components"];
    // Runs from the last component to the first, so that erasing one does not shift those still to
    // be visited.
    for (std::size_t i = comps.size(); i-- > 0;) {
      // What looks at the single-player car ("Coche") looks at player 1's.
      for (auto& [campo, valor] : comps[i].items()) {
        // The whole value has to match: a path such as "Coche/Persecucion" or a string nested
        // deeper in the component stays as it is.
        if (valor.is_string() && valor == "Coche") valor = "CocheP1";
      }
      for (const auto& [uno, dos] : kPartesDuelo) {
        if (comps[i].value("type", "") != uno) continue;
        if (registry.Find(dos)) {
          comps[i]["type"] = dos;
        } else {
          // A counterpart that is not registered is listed once for every component dropped, so a
          // track with many waypoints can repeat the same name.
          missing.emplace_back(dos);
          comps.erase(i);
        }
        // Leaves the table after the first match. After an erase, index i holds a component
        // already handled or lies past the end, so it must not be read again.
        break;
      }
    }
  }
  if (o.contains("children")) {
    for (Json& hijo : o["children"]) APartesDuelo(hijo, registry, missing);
  }
}

Json Texto(const std::string& name, Vec2 anchor, Vec2 position, int size, const char* align,
           Vec2 box) {
  // The anchor serves as the pivot too, so the position is an inset from that same corner or edge.
  // With anchor (1, 1) and position (-24, -16) the box's top right corner lies 24 left of the
  // canvas' right edge and 16 below its top.
  return {{"name", name},
          {"components", Json::array({{{"type", "UiText"},
                                       {"text", ""},
                                       {"fontSize", size},
                                       {"alignment", align},
                                       {"anchor", Point(anchor)},
                                       {"pivot", Point(anchor)},
                                       {"position", Point(position)},
                                       {"size", Point(box)}}})}};
}

Json Imagen(const std::string& name, const char* picture, Vec2 anchor, Vec2 pivot, Vec2 position,
            Vec2 size, Color color = kWhite) {
  // Unlike in the texts, the pivot is given apart from the anchor, so that a bar can hang from the
  // right edge of the screen and still be placed by its left end.
  return {{"name", name},
          {"components", Json::array({{{"type", "UiImage"},
                                       {"picture", picture},
                                       {"anchor", Point(anchor)},
                                       {"pivot", Point(pivot)},
                                       {"position", Point(position)},
                                       {"size", Point(size)},
                                       {"color", {color.r, color.g, color.b, color.a}}}})}};
}

// Player `jugador`'s on-screen controls: the component and a faint picture of each zone, laid
// out as MandosTactilesDuelo divides a 1280 x 720 screen (player 2's mirrored).
Json MandosTactiles(int jugador, const ComponentRegistry& registry,
                    std::vector<std::string>& missing) {
  struct Zona {
    const char* name;
    Vec2 at;  // Bottom left, in player 1's half.
    Vec2 size;
    float tono;
  };
  constexpr float kAlto = 720;
  constexpr float kPausa = 90;  // The top eighth.
  const Zona zonas[] = {{"Izquierda", {0, 0}, {160, kAlto - kPausa}, 0.9f},
                        {"Derecha", {160, 0}, {160, kAlto - kPausa}, 0.7f},
                        {"Acelerar", {320, 0}, {320, 240}, 0.5f},
                        {"Frenar", {320, 240}, {320, 240}, 0.3f},
                        {"Turbo", {320, 480}, {320, 150}, 0.1f},
                        {"Pausa", {0, kAlto - kPausa}, {640, kPausa}, 0.6f}};
  Json hijos = Json::array();
  for (const Zona& z : zonas) {
    if (jugador == 2 && std::string(z.name) == "Pausa") continue;
    // Player 2's half mirrors player 1's about the middle line; its outer strip turns right.
    Vec2 at = z.at;
    std::string name = z.name;
    if (jugador == 2) {
      at.x = 1280 - z.at.x - z.size.x;
      if (name == "Izquierda") {
        name = "Derecha";
      } else if (name == "Derecha") {
        name = "Izquierda";
      }
    }
    // Inset by a few pixels so neighbouring zones show apart.
    hijos.push_back(Imagen("Zona" + name, "blanco", {0, 0}, {0, 0}, at + Vec2(3, 3),
                           z.size - Vec2(6, 6), Color{z.tono, z.tono, z.tono, 0.12f}));
  }
  Json o = {{"name", "Mandos" + std::to_string(jugador)},
            {"components", Json::array()},
            {"children", hijos}};
  AddIf(o["components"], registry, {{"type", "MandosTactilesDuelo"}, {"jugador", jugador}},
        missing);
  return o;
}

}  // namespace

Json DueloHud(bool mandosDuelo, const ComponentRegistry& registry,
              std::vector<std::string>& missing) {
  Json children = Json::array();
  // Player 1 on the left half, player 2 on the right; shared texts in the middle.
  children.push_back(Texto("Vueltas1", {0, 1}, {24, -16}, 32, "left", {400, 60}));
  children.push_back(Texto("Pos1", {0, 1}, {24, -60}, 36, "left", {300, 60}));
  children.push_back(Texto("Vueltas2", {1, 1}, {-24, -16}, 32, "right", {400, 60}));
  children.push_back(Texto("Pos2", {1, 1}, {-24, -60}, 36, "right", {300, 60}));
  // The shared clock on a dark plate: it sits over whatever both cameras show at the top.
  children.push_back(Imagen("FondoTiempo", "blanco", {0.5f, 1}, {0.5f, 1}, {0, -10}, {210, 56},
                            Color{0, 0, 0, 0.55f}));
  children.push_back(Texto("Tiempo", {0.5f, 1}, {0, -16}, 32, "center", {300, 60}));
  const Color gris{0.5f, 0.5f, 0.5f, 1};
  children.push_back(Imagen("FondoTurbo1", "barra_fondo", {0, 0}, {0, 0}, {20, 20}, {204, 24}));
  children.push_back(Imagen("BarraTurbo1", "barra", {0, 0}, {0, 0.5f}, {22, 32}, {25, 20}, gris));
  children.push_back(Imagen("FondoTurbo2", "barra_fondo", {1, 0}, {1, 0}, {-20, 20}, {204, 24}));
  children.push_back(Imagen("BarraTurbo2", "barra", {1, 0}, {0, 0.5f}, {-222, 32}, {25, 20}, gris));
  // The middle line hangs from below the shared clock down past the bottom of the screen, so it
  // divides the whole height of an upright screen too (its canvas is taller than 720 there).
  children.push_back(Imagen("Division", "blanco", {0.5f, 1}, {0.5f, 1}, {0, -kBajoReloj},
                            {4, kLineaLarga}, Color{0, 0, 0, 1}));
  // The one countdown for both players straddles the middle line: drawn after it, not cut.
  children.push_back(Texto("Cuenta", {0.5f, 0.5f}, {0, 40}, 96, "center", {600, 200}));
  // The phone's touch zones, under the banner and the pause menu.
  if (mandosDuelo) {
    children.push_back(MandosTactiles(1, registry, missing));
    children.push_back(MandosTactiles(2, registry, missing));
  }
  AddBanner(children, registry, missing);
  // The fader's overlay covers the rest; the pause menu draws above its pause layer.
  children.push_back(
      Imagen("Fundido", "blanco", {0, 0}, {0, 0}, {0, 0}, {1280, 720}, Color{0, 0, 0, 1}));
  AddPauseMenu(children, registry, missing);
  // The menu's buttons drive player 1's car, which owns the pause.
  for (Json& hijo : children) {
    if (!hijo.contains("components")) continue;
    for (Json& c : hijo["components"]) {
      if (c.value("type", "") == "BotonPausa") c["coche"] = "CocheP1";
    }
  }
  return {{"name", "Interfaz"},
          {"components", Json::array({{{"type", "UiCanvas"}, {"referenceSize", {1280, 720}}}})},
          {"children", children}};
}

Json DueloCamara(int jugador, Vec2 at, const ComponentRegistry& registry,
                 std::vector<std::string>& missing) {
  const std::string n = std::to_string(jugador);
  const std::string coche = "CocheP" + n;
  const std::string nombre = "Camara" + n;
  // The viewport is x, y, width and height as fractions of the screen: player 1 gets the half from
  // 0, player 2 the half from 0.5.
  Json components = Json::array({{{"type", "Camera"},
                                  {"orthographic", true},
                                  {"size", 6},
                                  {"viewport", {jugador == 1 ? 0.0f : 0.5f, 0, 0.5f, 1}}}});
  if (jugador == 1) {
    AddIf(components, registry, {{"type", "Fade"}, {"fade", "Interfaz/Fundido"}}, missing);
    AddIf(components, registry,
          {{"type", "MostrarMensaje"},
           {"Mensaje", "Interfaz/Mensaje"},
           {"BarraMensaje", "Interfaz/BarraMensaje"}},
          missing);
  }
  // The target and the point to follow are given by name, so the camera depends on the car being
  // called "CocheP" plus the same number and having a child "Persecucion".
  AddIf(components, registry,
        {{"type", jugador == 1 ? "Camera1PFollow" : "Camera2PFollow"},
         {"target", coche},
         {"pos", coche + "/Persecucion"},
         {"camaraAfectada", nombre}},
        missing);
  Json o = {{"name", nombre}, {"position", {at.x, at.y + 1, -20}}, {"components", components}};
  if (jugador == 1) o["tag"] = "MainCamera";
  return o;
}

Json DueloCoche(int jugador, const GridSlot& slot, bool batalla, const ComponentRegistry& registry,
                std::vector<std::string>& missing) {
  Json extra = Json::object();
  if (batalla) extra = {{"batalla", true}, {"TotalVueltas", 1}};
  Json coche = DueloCocheVariante("", jugador, slot, extra, registry, missing);
  if (batalla) {
    // The health bars over the car show in a battle only.
    coche["overrides"]["VidaFondo:Sprite"] = {{"visible", true}};
    coche["overrides"]["Vida:Sprite"] = {{"visible", true}};
  }
  return coche;
}

Json DueloCocheVariante(const std::string& variante, int jugador, const GridSlot& slot,
                        const Json& extra, const ComponentRegistry& registry,
                        std::vector<std::string>& missing) {
  const std::string n = std::to_string(jugador);
  const std::string tipo = "Car2DController" + variante + "P" + n;
  return {{"name", "CocheP" + n},
          {"template", "Coche" + variante + "P" + n},
          {"layer", kCapaSuelo},
          {"position", Point(slot.at)},
          {"rotation", NoseRotation(slot.angle)},
          {"overrides", {{tipo, AjustesCocheDuelo(jugador, tipo, extra, registry, missing)}}}};
}

Json AjustesCocheDuelo(int jugador, const std::string& tipo, const Json& extra,
                       const ComponentRegistry& registry, std::vector<std::string>& missing) {
  const std::string n = std::to_string(jugador);
  Json settings = {{"pathGroup", kGrupoCamino},
                   {"TotalVueltas", kVueltasDuelo},
                   {"vueltasTexto", "Interfaz/Vueltas" + n},
                   {"barraTurbo", "Interfaz/BarraTurbo" + n},
                   {"MiCamara", "Camara" + n}};
  settings.update(extra);
  if (jugador == 1) {
    settings.update({{"tiempoTexto", "Interfaz/Tiempo"},
                     {"posTexto", "Interfaz/Pos1"},
                     {"posTextoP2", "Interfaz/Pos2"},
                     {"cuentaTexto", "Interfaz/Cuenta"},
                     {"EnemigoActual", "CocheP2"},
                     {"botonResume", "Interfaz/BotonResume"},
                     {"botonSonido", "Interfaz/BotonSonido"},
                     {"botonFull", "Interfaz/BotonFull"},
                     {"botonExit", "Interfaz/BotonExit"},
                     {"botonReset", "Interfaz/BotonReset"},
                     {"imagePause", "Interfaz/PanelPausa"}});
  }
  // Only the fields the controller has: the arena's cars have no path or battle flag.
  Json fields = Json::object();
  const ComponentType* type = registry.Find(tipo);
  if (!type) missing.push_back(tipo);
  for (const auto& [key, value] : settings.items()) {
    if (type && type->FindField(key)) {
      fields[key] = value;
    } else if (type && !(key == "pathGroup" || key == "batalla")) {
      missing.push_back(tipo + "." + key);
    }
  }
  return fields;
}

std::string EscenaDuelo(int partido) { return "Multi" + std::to_string(partido); }

Json DueloSceneDocument(const TrackData& track, int /*partido*/, const ComponentRegistry& registry,
                        std::vector<std::string>& missing) {
  Json circuito = TrackObject(track.layout, track.geometry);
  HardCollisions(circuito, registry, missing);
  APartesDuelo(circuito, registry, missing);
  const auto& grid = track.geometry.grid;
  const GridSlot uno = grid.front();
  // A track with one grid slot puts player 2 a car's width beside player 1.
  const GridSlot dos = grid.size() > 1 ? grid[1] : GridSlot{uno.at + Vec2(1, 0), uno.angle};
  Json objects = Json::array(
      {DueloCamara(1, uno.at, registry, missing), DueloCamara(2, dos.at, registry, missing),
       std::move(circuito), DueloCoche(1, uno, false, registry, missing),
       DueloCoche(2, dos, false, registry, missing), DueloHud(true, registry, missing)});
  return {{"layers", TrackLayers()}, {"noCollide", TrackNoCollide()}, {"objects", objects}};
}

void RegisterDueloScenes(World& world, const std::shared_ptr<const LevelContent>& content) {
  // Besides having nothing to build, an empty track list would make the remainder below divide by
  // zero.
  if (content->tracks.empty()) return;
  for (int partido = 1; partido <= kPartidos; ++partido) {
    // The matches go round the tracks: with 5 tracks, match 5 takes index 4, the last, and match 6
    // takes 5 % 5 = 0, the first again.
    auto it = content->tracks.begin();
    std::advance(it,
                 static_cast<long>(static_cast<std::size_t>(partido - 1) % content->tracks.size()));
    const TrackData* track = &it->second;
    const std::string escena = EscenaDuelo(partido);
    // The track pointer leads into the content's map, so the builder also holds the shared
    // content, which keeps the pointer valid for as long as the builder exists.
    world.Scenes().AddBuilder(escena, [content, track, partido, escena](World& w) {
      // Has to come before the lookup below, which finds nothing in a scene started directly. An
      // existing state is left in place, and the match number is then written in either case.
      BringInGameState(w, 1);
      if (Object* o = w.Find("EstadoJuego")) {
        if (auto* estado = o->Get<EstadoJuego>()) estado->multiNivel = partido;
      }
      std::vector<std::string> missing;
      const Json doc = DueloSceneDocument(*track, partido, w.Types(), missing);
      for (const std::string& what : missing)
        w.GetLog().Write(LogLevel::kWarning,
                         escena + ": " + what + " is not registered; left out of the scene");
      SceneLoader loader(w, escena + " (" + track->layout.file + ")");
      loader.Build(doc);
    });
  }
}

}  // namespace derrape
