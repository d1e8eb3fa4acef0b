#pragma once
// The split-screen race scenes "Multi" + m, one per two-player match (m from 1 to kPartidos),
// built when they load from the career's track layouts in turn: the two-player track, the two
// cars from the "CocheP1" and "CocheP2" templates on the first two grid slots, a camera per
// player on its half of the screen (player 1's is the main camera, with the fader and the
// banner), and a HUD with each player's lap and place texts and turbo bar on its own half, the
// shared clock and countdown in the middle and player 1's pause menu.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "game/level/LevelScene.h"

namespace derrape {

class World;

inline constexpr int kPartidos = 12;
inline constexpr int kVueltasDuelo = 3;

// "Multi" + m.
std::string EscenaDuelo(int partido);

// The scene document of match `partido` on `track`. Components whose types are not registered
// are left out and listed in `missing`.
Json DueloSceneDocument(const TrackData& track, int partido, const ComponentRegistry& registry,
                        std::vector<std::string>& missing);

// The pieces of a split-screen scene, for the race and the battle arenas: a player's camera on
// its half (player 1's the main one, with the fader and the banner) looking down at `at`; a
// player's car on `slot` (in a battle with `batalla` set, one lap and its health bars shown);
// the HUD of both players with the pause menu.
Json DueloCamara(int jugador, Vec2 at, const ComponentRegistry& registry,
                 std::vector<std::string>& missing);
Json DueloCoche(int jugador, const GridSlot& slot, bool batalla, const ComponentRegistry& registry,
                std::vector<std::string>& missing);
Json DueloHud(const ComponentRegistry& registry, std::vector<std::string>& missing);
// A car of the controller family `variante` ("" for the race and the battle, "Futbol"): the
// controller "Car2DController" + variante + "P" + player from the template "Coche" + variante +
// "P" + player, named "CocheP" + player, with its player's HUD and camera and `extra` settings.
Json DueloCocheVariante(const std::string& variante, int jugador, const GridSlot& slot,
                        const Json& extra, const ComponentRegistry& registry,
                        std::vector<std::string>& missing);

// Registers a builder for each match's scene; the tracks are taken in name order, again from
// the first when the matches outnumber them. A scene started directly brings in the game state
// and makes itself the chosen match.
void RegisterDueloScenes(World& world, const std::shared_ptr<const LevelContent>& content);

}  // namespace derrape
