/*
 * Builds the last-lap banner text: player 2 gives "LAST LAP PLAYER 2!".
 */
#include "game/twoplayer/PasosDuelo.h"

namespace derrape {

std::string TextoUltimaVuelta(int jugador) {
  return "LAST LAP PLAYER " + std::to_string(jugador) + "!";
}

}  // namespace derrape
