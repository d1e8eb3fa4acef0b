#pragma once
// Player 2's car of a free arena match: the split-screen player-2 car (its own laps, which no
// arena waypoint counts, and nothing of its own while paused) on the arena's driving (the
// keys and pads only, no auto-throttle, a harder brake, the touch layout on iOS). It keeps its
// tyre marks. No health, kits or battle.
#include "game/twoplayer/CocheDosJugadores.h"

namespace derrape {

template <class T>
class TypeBuilder;

class Car2DControllerBatallaP2 : public CocheDosJugadores {
 public:
  Car2DControllerBatallaP2();

  void Started() override;
  void Frame(float dt) override;

  // Every lap counts up to the last, which wins the match for player 2.
  void SiguienteWaypoint(int wp) override;

  static void Describe(TypeBuilder<Car2DControllerBatallaP2>& b);
};

}  // namespace derrape
