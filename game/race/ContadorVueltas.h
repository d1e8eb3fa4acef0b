#pragma once
// The lap count every car shares: waypoints are passed in order, and passing the last one of
// the racing line completes a lap.
#include <cstddef>

namespace derrape {

// The car entered waypoint `wp`. When it is the one awaited (`siguiente`), the next one is
// awaited and `contadorWP` grows by one. When that was the last of the `puntos` waypoints, the
// lap is complete: `siguiente` goes back to 0, `contadorWP` grows by one more, and the answer
// is true. A racing line with no waypoints counts no laps.
bool PasarWaypoint(int wp, int& siguiente, int& contadorWP, std::size_t puntos);

}  // namespace derrape
