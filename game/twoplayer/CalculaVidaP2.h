#pragma once
// The health bar over player 2's car in a battle: the bar of CalculaVida, reading the health of
// the Car2DControllerP2 above it.
#include "game/hud/CalculaVida.h"

namespace derrape {

class CalculaVidaP2 : public CalculaVida {};

}  // namespace derrape
