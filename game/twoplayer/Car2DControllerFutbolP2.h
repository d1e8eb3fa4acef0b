#pragma once
// Player 2's car in a football match: the split-screen car of player 2 driving by the arena
// step (the engine's own keys and pads, no auto-throttle, its touch layout on a phone), with no
// tyre marks and no damage smoke. The match's rules are player 1's.
#include "game/twoplayer/Car2DControllerP2.h"

namespace derrape {

template <class T>
class TypeBuilder;

class Car2DControllerFutbolP2 : public Car2DControllerP2 {
 public:
  Car2DControllerFutbolP2();

  static void Describe(TypeBuilder<Car2DControllerFutbolP2>& b);
};

}  // namespace derrape
