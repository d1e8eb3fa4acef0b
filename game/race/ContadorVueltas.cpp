/*
 * Moves a car's waypoint counters, held by the caller, and detects a full lap.
 */
#include "game/race/ContadorVueltas.h"

namespace derrape {

bool PasarWaypoint(int wp, int& siguiente, int& contadorWP, std::size_t puntos) {
  if (wp == siguiente) {
    siguiente = wp + 1;
    contadorWP += 1;
  }
  if (puntos == 0 || static_cast<std::size_t>(siguiente) != puntos) return false;
  // With 3 waypoints, passing 2 makes siguiente 3, so it returns to 0.
  siguiente = 0;
  contadorWP += 1;
  return true;
}

}  // namespace derrape
