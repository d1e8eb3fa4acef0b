#pragma once
// The battle arenas "Batalla1" and "Batalla2": open ground inside four walls, with walls and
// barrels inside to take cover behind, the two players' cars in the battle configuration at
// opposite ends, and health kits at the kit places (the cars' racing line, which counts no laps
// here). Split screen, HUD and pause as in the split-screen race.
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace derrape {

class Resources;
class World;

inline constexpr int kArenas = 2;

// "Batalla" + n.
std::string EscenaArena(int arena);

// The scene document of arena `arena` (1 or 2). Components whose types are not registered are
// left out and listed in `missing`.
Json ArenaSceneDocument(int arena, const ComponentRegistry& registry,
                        std::vector<std::string>& missing);

// The free arena "Arena1", driven by the arena pair (Car2DControllerBatallaP1 and P2): no
// health, kits or time limit, obstacles without crashes; the match runs until a player leaves
// it through the pause menu. The cars are the split-screen cars' templates (`resources`) with
// the arena pair's controllers.
inline constexpr const char* kArenaLibre = "Arena1";
Json ArenaLibreSceneDocument(const Resources& resources, const ComponentRegistry& registry,
                             std::vector<std::string>& missing);

// Registers a builder for each arena and the free arena; a scene started directly brings in
// the game state.
void RegisterArenaScenes(World& world);

}  // namespace derrape
