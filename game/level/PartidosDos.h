#pragma once
// Every two-player scene the game builds, with its mode: the split-screen races, the battle
// arenas, the football pitch and the free arena. The tools that check them all
// (scripts/check-duels) read it through `derrape --list-two-player`, so a mode added here is
// checked too.
#include <string>
#include <vector>

namespace derrape {

struct PartidoDos {
  std::string escena;
  std::string modo;  // "race", "battle", "football" or "arena".
};

std::vector<PartidoDos> PartidosDosJugadores();

}  // namespace derrape
