/*
 * Ranks the player by counting the rivals ahead, so the order of the span does not matter.
 */
#include "game/car/Clasificacion.h"

namespace derrape {

int PosicionEnCarrera(int contadorWP, float distancia, std::span<const Rival> rivales) {
  int posicion = 1;
  for (const Rival& r : rivales) {
    // For a player at 7 waypoints and distance 3, rivals at 8/9 and 7/2.5 count but 7/3 does not:
    // 3rd place.
    if (r.contadorWP > contadorWP || (r.contadorWP == contadorWP && r.distancia < distancia))
      ++posicion;
  }
  return posicion;
}

}  // namespace derrape
