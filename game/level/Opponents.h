#pragma once
// The opponents of a level scene: one AI car ("Enemigo1", "Enemigo2", ... in the row's order)
// from the "CocheIA" template on each of the row's grid slots, with the row's speed limit and
// laps, following the track's waypoint group; and the hard walls and barrels.
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "game/level/LevelTable.h"
#include "game/level/TrackGeometry.h"

namespace derrape {

// The opponents' object descriptions; none (and "CocheAI4" in `missing`) when the AI car's
// type is not registered.
Json OpponentObjects(const TrackGeometry& geometry, const LevelRow& row,
                     const ComponentRegistry& registry, std::vector<std::string>& missing);

// Puts a ColisionDura on every wall and barrel of the "Circuito" description `circuito` (they
// crash the player's car); none (and "ColisionDura" in `missing`) when the type is not
// registered.
void HardCollisions(Json& circuito, const ComponentRegistry& registry,
                    std::vector<std::string>& missing);

// The object paths the player's car lists in `Enemigos`; empty when there are no AI cars.
Json OpponentPaths(const LevelRow& row, const ComponentRegistry& registry);

}  // namespace derrape
