#include "game/twoplayer/Car2DControllerFutbolP2.h"

#include "game/twoplayer/CamposJugador2.h"

namespace derrape {

Car2DControllerFutbolP2::Car2DControllerFutbolP2() : Car2DControllerP2("Car2DControllerFutbolP2") {
  pasoArena_ = true;
  sinEstela_ = true;
}

void Car2DControllerFutbolP2::Describe(TypeBuilder<Car2DControllerFutbolP2>& b) {
  DescribeJugador2(b, false);
}

}  // namespace derrape
