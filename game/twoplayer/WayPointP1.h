#pragma once
// The waypoint of the two-player tracks: the fields of WayPoint, serving only the two players'
// cars (tagged "Player1" and "Player2"); AI cars are not served and `freno` is not used. A car
// entering it is told the point's index, then changes layer and jumps as the point says.
#include "game/track/WayPoint.h"

namespace derrape {

class WayPointP1 : public WayPoint {
 public:
  void TriggerEnter(Object& other) override;
  void TriggerLeave(Object& /*other*/) override {}

 private:
  OnceReport avisosDos_;
};

}  // namespace derrape
