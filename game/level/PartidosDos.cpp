#include "game/level/PartidosDos.h"

#include "game/level/ArenaEscena.h"
#include "game/level/DueloEscena.h"
#include "game/level/FutbolEscena.h"

namespace derrape {

std::vector<PartidoDos> PartidosDosJugadores() {
  std::vector<PartidoDos> partidos;
  for (int partido = 1; partido <= kPartidos; ++partido)
    partidos.push_back({EscenaDuelo(partido), "race"});
  for (int arena = 1; arena <= kArenas; ++arena) partidos.push_back({EscenaArena(arena), "battle"});
  partidos.push_back({kEscenaFutbol, "football"});
  partidos.push_back({kArenaLibre, "arena"});
  return partidos;
}

}  // namespace derrape
