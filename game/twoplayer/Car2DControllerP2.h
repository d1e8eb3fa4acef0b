#pragma once
// Player 2's car in a split-screen race: it drives on its own input names ("... P2"), counts
// its own laps and can end the match, but has no countdown, clock, positions or pause menu of
// its own: player 1's car runs those for both. While the game is paused it does nothing at all,
// so its body coasts under its drag.
#include <string_view>

#include "game/twoplayer/CocheDuelo.h"

namespace derrape {

template <class T>
class TypeBuilder;

class Car2DControllerP2 : public CocheDuelo {
 public:
  Car2DControllerP2();

  void Started() override;
  void Frame(float dt) override;

  // The racer the track sees.
  void SiguienteWaypoint(int wp) override;

  // The pause menu is player 1's: these are never asked of player 2 and do nothing.
  void Resume() override {}
  void Reset() override {}
  void Exit() override {}

  static void Describe(TypeBuilder<Car2DControllerP2>& b);
  // Player 2's fields in their order, for this car and the variants built on it; `conHumo`
  // lists the damage smoke.
  template <class T>
  static void DescribeJugador2(TypeBuilder<T>& b, bool conHumo);

 protected:
  // A variant of player 2's car names itself `tipo` in reports.
  explicit Car2DControllerP2(const char* tipo);
};

}  // namespace derrape
