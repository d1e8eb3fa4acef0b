#pragma once
// The menu scene "Menu", built from the level table: one scene of numbered screens that the
// UIManager on its camera shows one at a time. The opening screen (0: single player, two
// players, online, options, quit), the Rookie series (1) and the Junior, Senior and Master
// series behind their gates (7, 8, 9), a button per level of the table (levels past the 60th
// on further screens from 19), the car screen with its start (2), the return from a race (6)
// and from a two-player match (11), the options (3) with their "are you sure" screens (4 quit,
// 5 erase the progress, 13 erase the two-player results), the two-player screen (10: the
// matches with their results and the battles) with both players' cars and the start (12), the
// online lobby (14) with the waiting rooms (15, 16, 18), driven by the NetworkManager object of
// the scene.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "game/level/LevelScene.h"
#include "game/level/LevelTable.h"

namespace derrape {

class World;

// The screen numbers the menu's operations and the rest of the game agree on.
namespace pantalla {
inline constexpr int kInicio = 0;
inline constexpr int kRookie = 1;
inline constexpr int kCoche = 2;
inline constexpr int kOpciones = 3;
inline constexpr int kSalir = 4;
inline constexpr int kBorrar = 5;
inline constexpr int kVueltaCarrera = 6;
inline constexpr int kJunior = 7;
inline constexpr int kSenior = 8;
inline constexpr int kMaster = 9;
inline constexpr int kDosJugadores = 10;
inline constexpr int kVueltaDosJugadores = 11;
inline constexpr int kCocheDosJugadores = 12;
inline constexpr int kBorrarMulti = 13;
inline constexpr int kOnline = 14;
inline constexpr int kSalaPublica = 15;
inline constexpr int kSalaUnido = 16;
inline constexpr int kControles = 17;
inline constexpr int kSalaPrivada = 18;
inline constexpr int kMasNiveles = 19;  // The first screen of levels past the 60th.
}  // namespace pantalla

// The scene document, laid out for a wide screen or, `vertical`, for an upright (phone) one.
// Components whose types are not registered are left out and listed in `missing`.
Json MenuSceneDocument(const std::vector<LevelRow>& rows, const ComponentRegistry& registry,
                       std::vector<std::string>& missing, bool vertical = false);

// Registers the builder of "Menu" for the level table of `content`. The first menu built also
// makes the "ServicioRed" object (kept across loads) for the room service at `servidor`
// ("HOST:PORT"; empty: this machine's, on 127.0.0.1:`puerto`).
void RegisterMenuScene(World& world, const std::shared_ptr<const LevelContent>& content,
                       const std::string& servidor = {}, int puerto = 7350);

}  // namespace derrape
