/*
 * Selects by runtime type, so classes derived from WayPointP1 count too.
 */
#include "game/twoplayer/DibujaCamino2P.h"

#include "game/twoplayer/WayPointP1.h"

namespace derrape {

bool DibujaCamino2P::Recoge(const WayPoint& wp) const {
  return dynamic_cast<const WayPointP1*>(&wp) != nullptr;
}

}  // namespace derrape
