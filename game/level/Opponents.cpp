/*
 * Adds a level's computer-driven cars to its scene: the car objects, the list of their names, and
 * the hard collision component for walls and barrels. Objects and name list number the row's
 * opponents the same way, so the names refer to the cars created, and both stay empty when
 * CocheAI4 is not registered.
 */
#include "game/level/Opponents.h"

#include <array>

#include "game/level/TrackBuilder.h"

namespace derrape {

namespace {

// Counts from one: index 0 becomes "Enemigo1".
std::string Name(std::size_t k) { return "Enemigo" + std::to_string(k + 1); }

}  // namespace

Json OpponentObjects(const TrackGeometry& geometry, const LevelRow& row,
                     const ComponentRegistry& registry, std::vector<std::string>& missing) {
  Json out = Json::array();
  if (row.opponents.empty()) return out;
  if (!registry.Find("CocheAI4")) {
    missing.emplace_back("CocheAI4");
    return out;
  }
  // Each opponent a colour of its own; red is the player's usual.
  constexpr std::array<const char*, 5> kColores = {"coche_azul", "coche_amarillo", "coche_verde",
                                                   "coche_blanco", "coche_negro"};
  for (std::size_t k = 0; k < row.opponents.size(); ++k) {
    const Opponent& o = row.opponents[k];
    // `at` throws if the slot lies outside the grid; a negative slot turns into a huge index and
    // throws too.
    const GridSlot& slot = geometry.grid.at(static_cast<std::size_t>(o.slot));
    // Also the target of the shadow override below, so each shadow follows its own car. Colours
    // repeat after five: the sixth car is blue again.
    const std::string name = Name(k);
    out.push_back({{"name", name},
                   {"template", "CocheIA"},
                   {"layer", kCapaSuelo},
                   {"position", Json::array({slot.at.x, slot.at.y})},
                   {"rotation", NoseRotation(slot.angle)},
                   {"overrides",
                    {{"CocheAI4",
                      {{"maxVelocidad", o.speed},
                       {"Camino", kGrupoCamino},
                       {"TotalVueltas", row.TotalVueltas}}},
                     {"Sprite", {{"picture", kColores[k % kColores.size()]}}},
                     {"Sombra:SombraFollow", {{"target", name}}}}}});
  }
  return out;
}

void HardCollisions(Json& circuito, const ComponentRegistry& registry,
                    std::vector<std::string>& missing) {
  if (!registry.Find("ColisionDura")) {
    missing.emplace_back("ColisionDura");
    return;
  }
  for (Json& group : circuito["children"]) {
    const bool muros = group["name"] == "Muros";
    if (!muros && group["name"] != "Objetos") continue;
    // Every child of "Muros" gets the component, but in "Objetos" only those whose name starts
    // with "Bidon". A second call would append it again.
    for (Json& o : group["children"]) {
      if (muros || o["name"].get<std::string>().starts_with("Bidon"))
        o["components"].push_back({{"type", "ColisionDura"}});
    }
  }
}

Json OpponentPaths(const LevelRow& row, const ComponentRegistry& registry) {
  Json out = Json::array();
  // Leaves the type unreported here, since OpponentObjects already lists it in `missing`.
  if (!registry.Find("CocheAI4")) return out;
  for (std::size_t k = 0; k < row.opponents.size(); ++k) out.push_back(Name(k));
  return out;
}

}  // namespace derrape
