#pragma once
// The race position: the player is 1st unless a rival has passed more waypoints, or as many and
// stands strictly nearer the player's next waypoint. Equal counters and distances keep the
// player ahead. Shared by the car controllers that rank the player against AI cars.
#include <span>

namespace derrape {

struct Rival {
  int contadorWP = 0;   // Waypoints passed, +1 per completed lap.
  float distancia = 0;  // To the player's next waypoint, in the plane.
};

int PosicionEnCarrera(int contadorWP, float distancia, std::span<const Rival> rivales);

}  // namespace derrape
