/*
 * Creates the game state object in a world that lacks one, by reading another scene's file and
 * building that single object from it. A world that already has the object is left untouched, its
 * level included, so scene builders can call this on every load.
 */
#include "game/level/GameStateImport.h"

#include <stdexcept>

#include "engine/content/SceneLoader.h"
#include "engine/core/World.h"

namespace derrape {

bool BringInGameState(World& world, int nivel, const std::string& firstScene) {
  if (world.Find("EstadoJuego")) return false;
  const auto file = world.Scenes().File(firstScene);
  if (!file)
    throw std::runtime_error("no scene file \"" + firstScene + "\" to take the game state from");
  const Json doc = SceneLoader::ReadFile(*file);
  if (!doc.contains("objects") || !doc["objects"].is_array())
    throw std::runtime_error(*file + ": \"objects\" must be an array");
  for (const Json& desc : doc["objects"]) {
    if (!desc.is_object() || desc.value("name", "") != "EstadoJuego") continue;
    // Works on a copy, as the document is const. The level is written into the description, so it
    // is there when the object is built.
    Json estado = desc;
    bool found = false;
    if (estado.contains("components") && estado["components"].is_array()) {
      for (Json& c : estado["components"]) {
        if (c.is_object() && c.value("type", "") == "EstadoJuego") {
          c["Nivel"] = nivel;
          found = true;
        }
      }
    }
    // The first object of that name decides; without the component the search ends in the error
    // below.
    if (!found) break;
    SceneLoader loader(world, *file);
    loader.BuildObject(estado, nullptr);
    return true;
  }
  throw std::runtime_error(*file + ": no object \"EstadoJuego\" with an EstadoJuego component");
}

}  // namespace derrape
