#include "game/level/LevelScene.h"

#include "engine/content/SceneLoader.h"
#include "engine/core/World.h"
#include "game/SceneJson.h"
#include "game/level/ArenaEscena.h"
#include "game/level/BannerEscena.h"
#include "game/level/DueloEscena.h"
#include "game/level/FutbolEscena.h"
#include "game/level/GameStateImport.h"
#include "game/level/HudNivel.h"
#include "game/level/MenuPausaEscena.h"
#include "game/level/MinimapaPista.h"
#include "game/level/Opponents.h"
#include "game/level/TrackBuilder.h"

namespace derrape {

namespace {

Json Text(const std::string& name, Vec2 anchor, Vec2 position, int size, const char* align,
          Vec2 box, Color color = kWhite) {
  // The text starts empty, and the anchor doubles as the pivot: with (0, 1) and position (24, -56)
  // the box's top left corner lies 24 right of and 56 below the canvas' top left corner.
  return {{"name", name},
          {"components", Json::array({{{"type", "UiText"},
                                       {"text", ""},
                                       {"fontSize", size},
                                       {"alignment", align},
                                       {"color", Json::array({color.r, color.g, color.b, color.a})},
                                       {"anchor", Point(anchor)},
                                       {"pivot", Point(anchor)},
                                       {"position", Point(position)},
                                       {"size", Point(box)}}})}};
}

// Each HUD text has a dark copy a little below and to the right, drawn first, as its shadow;
// the race logic writes both.
// The boxes leave room for the sizes the race gives the texts (a timed clock at 1.5 times, the
// countdown at 3 times the base size on a wide screen), so nothing wraps.
void TextPair(Json& children, const std::string& name, const std::string& copy, Vec2 anchor,
              Vec2 position, int size, const char* align, Vec2 box) {
  children.push_back(Text(copy, anchor, position + Vec2(3, -3), size, align, box, {0, 0, 0, 0.7f}));
  children.push_back(Text(name, anchor, position, size, align, box));
}

// An in-race option button: its icon, the Button the car holds and the option it cycles.
Json OptionButton(const std::string& name, const char* option, Vec2 position,
                  const std::array<const char*, 3>& icons) {
  // The picture shown at first is icons[0], the same one given as "camara0", so the order of the
  // icons is the order of the option's values.
  return {{"name", name},
          {"components", Json::array({{{"type", "UiImage"},
                                       {"picture", icons[0]},
                                       {"anchor", {1, 1}},
                                       {"pivot", {1, 1}},
                                       {"position", Point(position)},
                                       {"size", {56, 56}}},
                                      {{"type", "Button"}},
                                      {{"type", option},
                                       {"camara0", icons[0]},
                                       {"camara1", icons[1]},
                                       {"camara2", icons[2]}}})}};
}

Json Hud(const ComponentRegistry& registry, std::vector<std::string>& missing) {
  // The order of the children is the drawing order: later ones cover earlier ones. That is why
  // each shadow precedes its text and the turbo backing precedes its bar.
  Json children = Json::array();
  TextPair(children, "TextoTiempo", "TextoTiempo2", {0.5f, 1}, {0, -16}, 40, "center", {700, 140});
  TextPair(children, "TextoVueltas", "TextoVueltas2", {1, 1}, {-24, -16}, 36, "right", {500, 100});
  TextPair(children, "TextoPos", "TextoPos2", {0, 1}, {24, -56}, 40, "left", {400, 100});
  TextPair(children, "TextoInicio", "TextoInicio (1)", {0.5f, 0.5f}, {0, 40}, 96, "center",
           {1200, 320});
  children.push_back(
      OptionButton("BotonCamara", "CambiaCamara", {-24, -110},
                   {"icono_distancia_cerca", "icono_distancia_media", "icono_distancia_lejos"}));
  children.push_back(
      OptionButton("BotonCamaraTipo", "CambiaCamaraTipo", {-90, -110},
                   {"icono_camara_arriba", "icono_camara_inclinada", "icono_camara_detras"}));
  children.push_back({{"name", "FondoTurbo"},
                      {"components", Json::array({{{"type", "UiImage"},
                                                   {"picture", "barra_fondo"},
                                                   {"anchor", {0, 1}},
                                                   {"pivot", {0, 1}},
                                                   {"position", {20, -20}},
                                                   {"size", {204, 24}}}})}});
  // The backing spans 20 to 44 below the top edge; 20 high and centred at 32, the bar covers 22 to
  // 42, which leaves a margin of 2. Its pivot is at the left end, so a change of width moves the
  // right end alone.
  children.push_back({{"name", "BarraTurbo"},
                      {"components", Json::array({{{"type", "UiImage"},
                                                   {"picture", "barra"},
                                                   {"anchor", {0, 1}},
                                                   {"pivot", {0, 0.5}},
                                                   {"position", {22, -32}},
                                                   {"size", {25, 20}},
                                                   {"color", {0.5, 0.5, 0.5, 1}}}})}});
  AddBanner(children, registry, missing);
  // The fader's overlay, last so that it covers the rest.
  children.push_back({{"name", "Fundido"},
                      {"components", Json::array({{{"type", "UiImage"},
                                                   {"picture", "blanco"},
                                                   {"color", {0, 0, 0, 1}},
                                                   {"anchor", {0, 0}},
                                                   {"pivot", {0, 0}},
                                                   {"size", {1280, 720}}}})}});
  AddPauseMenu(children, registry, missing);  // Above the overlay's pause layer.
  return {{"name", "Interfaz"},
          {"components", Json::array({{{"type", "UiCanvas"}, {"referenceSize", {1280, 720}}}})},
          {"children", children}};
}

Json Camera(Vec2 at, const ComponentRegistry& registry, std::vector<std::string>& missing) {
  // The camera itself is there whatever is registered; the fader, the banner logic and the
  // follower are added if their types exist.
  Json components = Json::array({{{"type", "Camera"}, {"orthographic", true}, {"size", 4}}});
  AddIf(components, registry, {{"type", "Fade"}, {"fade", "Interfaz/Fundido"}}, missing);
  AddIf(components, registry,
        {{"type", "MostrarMensaje"},
         {"Mensaje", "Interfaz/Mensaje"},
         {"BarraMensaje", "Interfaz/BarraMensaje"}},
        missing);
  AddIf(components, registry,
        {{"type", "CameraFollow"}, {"target", "Coche"}, {"pos", "Coche/Persecucion"}}, missing);
  // Starts one unit above the player's grid slot and 20 back in z, so the first frame already
  // shows the car.
  return {{"name", "Camara"},
          {"tag", "MainCamera"},
          {"position", {at.x, at.y + 1, -20}},
          {"components", components}};
}

Json Car(const TrackData& track, const LevelRow& row, const ComponentRegistry& registry,
         std::vector<std::string>& missing) {
  // The first grid slot is the player's and is read without a check, so the track's grid must not
  // be empty.
  const GridSlot& slot = track.geometry.grid.front();
  // The keys are the controller's field names, spelled exactly as registered. The interface
  // entries are paths into the HUD built above; the race rules come from the level's row.
  const Json settings = {{"barraTurbo", "Interfaz/BarraTurbo"},
                         {"botonCamera", "Interfaz/BotonCamara"},
                         {"botonCameraTipo", "Interfaz/BotonCamaraTipo"},
                         {"botonResume", "Interfaz/BotonResume"},
                         {"botonSonido", "Interfaz/BotonSonido"},
                         {"botonFull", "Interfaz/BotonFull"},
                         {"botonExit", "Interfaz/BotonExit"},
                         {"botonReset", "Interfaz/BotonReset"},
                         {"imagePause", "Interfaz/PanelPausa"},
                         {"pathGroup", kGrupoCamino},
                         {"TotalVueltas", row.TotalVueltas},
                         {"Mensaje1", row.Mensaje1},
                         {"Mensaje2", row.Mensaje2},
                         {"HaciaAtras", row.HaciaAtras()},
                         {"tiempoAtras", row.tiempoAtras},
                         {"destruir", row.destruir()},
                         {"segundosCheckpoint", row.segundosCheckpoint},
                         {"derrapar", row.derrapar()},
                         {"Enemigos", OpponentPaths(row, registry)}};
  Json fields = Json::object();
  const ComponentType* type = registry.Find("Car2DController");
  for (const auto& [key, value] : settings.items()) {
    if (type && type->FindField(key)) {
      fields[key] = value;
    } else {
      // Reached for a setting without a matching field, and for all the settings when the
      // controller itself is not registered, so in that case each one gives its own warning.
      missing.push_back("Car2DController." + key);
    }
  }
  // The car itself comes from the template "Coche"; this adds its place on the grid and the
  // controller's fields for this level.
  return {{"name", "Coche"},
          {"template", "Coche"},
          {"layer", kCapaSuelo},
          {"position", Point(slot.at)},
          {"rotation", NoseRotation(slot.angle)},
          {"overrides", {{"Car2DController", fields}}}};
}

}  // namespace

// Throws LevelError for a track that cannot be read or an opponent slot beyond the track's grid.
// On return each row's track is in the map, and the scene building relies on that.
std::shared_ptr<const LevelContent> LoadLevelContent(const std::string& contentDir) {
  auto content = std::make_shared<LevelContent>();
  content->contentDir = contentDir;
  const std::string table = contentDir + "/levels.json";
  content->rows = ReadLevelTable(table);
  for (const LevelRow& row : content->rows) {
    // Several levels can share a track, so a track already loaded is used again instead of being
    // read and measured once more.
    auto it = content->tracks.find(row.track);
    if (it == content->tracks.end()) {
      const std::string path = contentDir + "/tracks/" + row.track + ".json";
      TrackData data;
      try {
        data.layout = ReadTrackLayout(path);
      } catch (const TrackError& e) {
        // Put into the table's terms, so that the message names the level that asked for the track
        // as well as what was wrong with it.
        throw LevelError(table + ": " + row.scene + ".track: " + e.what());
      }
      data.geometry = ComputeTrackGeometry(data.layout);
      it = content->tracks.emplace(row.track, std::move(data)).first;
    }
    // Checked for every row, also when the track was loaded for an earlier one. With 4 grid slots
    // the highest slot allowed is 3; a 4 is refused.
    const int slots = static_cast<int>(it->second.geometry.grid.size());
    for (std::size_t k = 0; k < row.opponents.size(); ++k) {
      // The message counts levels from 0, as the JSON array does, so level 3 is reported as
      // levels[2].
      if (row.opponents[k].slot >= slots)
        throw LevelError(table + ": levels[" + std::to_string(row.nivel - 1) + "].opponents[" +
                         std::to_string(k) + "].slot: the track \"" + row.track + "\" has " +
                         std::to_string(slots) + " grid slots (0 is the player's)");
    }
  }
  return content;
}

Json LevelSceneDocument(const TrackData& track, const LevelRow& row,
                        const ComponentRegistry& registry, std::vector<std::string>& missing) {
  Json waypointsChecked = TrackObject(track.layout, track.geometry);
  if (!registry.Find("WayPoint")) {
    // Listed once for the whole track, however many waypoints lose their component.
    missing.emplace_back("WayPoint");
    Json& children = waypointsChecked["children"];
    for (Json& child : children) {
      if (child["name"] != "Camino") continue;
      for (Json& wp : child["children"]) {
        Json& comps = wp["components"];
        // Removing by position works as long as the track builder puts the WayPoint at the end of
        // each waypoint's components; a component added after it would be removed in its place.
        comps.erase(comps.size() - 1);  // The WayPoint is the last one.
      }
    }
  }
  HardCollisions(waypointsChecked, registry, missing);
  Json objects = Json::array({Camera(track.geometry.grid.front().at, registry, missing),
                              std::move(waypointsChecked), Car(track, row, registry, missing),
                              Hud(registry, missing)});
  for (Json& o : OpponentObjects(track.geometry, row, registry, missing)) objects.push_back(o);
  // Needs the HUD already among the objects: it looks for "Interfaz" there and inserts the minimap
  // and the drift bar before its "Fundido" child.
  AddHudNivel(objects, track.layout, track.geometry, row, registry, missing);
  return {{"layers", TrackLayers()}, {"noCollide", TrackNoCollide()}, {"objects", objects}};
}

void BuildLevelScene(World& world, const LevelContent& content, const LevelRow& row) {
  // First of all, so that the game state exists before the level's objects are built. The row's
  // level number is used just when the state has to be created; an existing one keeps its own.
  BringInGameState(world, row.nivel);
  // The lookup is not checked, so the row must come from content filled by LoadLevelContent.
  const TrackData& track = content.tracks.find(row.track)->second;
  // Done before the build, because the HUD's map image refers to the track's minimap picture by
  // name.
  RegistrarMinimapa(world.GetResources(), track.layout, track.geometry);
  std::vector<std::string> missing;
  const Json doc = LevelSceneDocument(track, row, world.Types(), missing);
  for (const std::string& what : missing)
    world.GetLog().Write(LogLevel::kWarning,
                         row.scene + ": " + what + " is not registered; left out of the scene");
  SceneLoader loader(world, row.scene + " (" + track.layout.file + ")");
  loader.Build(doc);
}

void RegisterLevelScenes(World& world, const std::shared_ptr<const LevelContent>& content) {
  for (const LevelRow& row : content->rows) {
    world.Scenes().AddBuilder(row.scene,
                              [content, &row](World& w) { BuildLevelScene(w, *content, row); });
  }
  RegisterDueloScenes(world, content);  // The split-screen matches on the same tracks.
  RegisterArenaScenes(world);
  RegisterFutbolScene(world);
}

}  // namespace derrape
