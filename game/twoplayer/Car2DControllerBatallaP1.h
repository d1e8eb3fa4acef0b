#pragma once
// Player 1's car of a free arena match: the split-screen player-1 car (countdown, clock, pause
// menu for the whole scene) on the arena's driving (the keys and pads only, no auto-throttle,
// a harder brake, the touch layout on iOS with its pause zone) and with no match rules at all:
// no waypoints, laps, places, health, kits or time limit. The match runs until a player leaves
// it through the pause menu. It draws no tyre marks.
#include "game/twoplayer/CocheDosJugadores.h"
#include "game/twoplayer/PrimerJugador.h"

namespace derrape {

template <class T>
class TypeBuilder;
class Car2DControllerBatallaP2;

class Car2DControllerBatallaP1 : public PrimerJugador<CocheDosJugadores> {
 public:
  Car2DControllerBatallaP2* EnemigoActual = nullptr;  // The other car; nothing reads it.
  float vida = 100;                                   // Nothing changes or reads it.

  Car2DControllerBatallaP1();

  void Started() override;
  void Frame(float dt) override;

  // No waypoint of an arena serves this car.
  void SiguienteWaypoint(int /*wp*/) override {}

  static void Describe(TypeBuilder<Car2DControllerBatallaP1>& b);
};

}  // namespace derrape
