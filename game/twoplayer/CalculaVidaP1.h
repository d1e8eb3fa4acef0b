#pragma once
// The health bar over player 1's car in a battle: the bar of CalculaVida, reading the health of
// the Car2DControllerP1 above it.
#include "game/hud/CalculaVida.h"

namespace derrape {

class CalculaVidaP1 : public CalculaVida {};

}  // namespace derrape
