#pragma once
// The guide of a two-player racing line: the guide of DibujaCamino over the WayPointP1 points
// only (F3 toggles the circles of their reach radius).
#include "game/track/DibujaCamino.h"

namespace derrape {

class DibujaCamino2P : public DibujaCamino {
 protected:
  bool Recoge(const WayPoint& wp) const override;
};

}  // namespace derrape
