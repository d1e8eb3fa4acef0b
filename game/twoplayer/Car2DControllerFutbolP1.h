#pragma once
// Player 1's car in a football match: the split-screen car of player 1 with the match's rules.
// It drives by the arena step (the engine's own keys and pads, no auto-throttle, a touch layout
// on a phone) and leaves no tyre marks. With `futbol` set the match runs 90 seconds of play:
// each goal stops the play, shows its banner and runs the countdown again (silent after the
// first), and from the first goal on every end of a countdown puts the ball and both cars back
// on their kick-off spots. At time-up the player with more goals wins, or the match is a tie;
// nothing of it is kept in the match results. The score is this car's place text.
#include <string>

#include "game/twoplayer/Car2DControllerP1.h"

namespace derrape {

template <class T>
class TypeBuilder;
class Car2DControllerFutbolP2;

class Car2DControllerFutbolP1 : public Car2DControllerP1 {
 public:
  // The kick-off spots, in the track plane.
  static constexpr Vec3 kSaquePelota{0.5f, 0, 0};
  static constexpr Vec3 kSaqueJugador2{0.5f, 1.5f, 0};
  static constexpr Vec3 kSaqueJugador1{0, -1.5f, 0};

  bool futbol = false;       // The timed match rules (set in the pitch's scene).
  Object* pelota = nullptr;  // The ball.

  Car2DControllerFutbolP1();

  void Started() override;

  // The ball entered the goal that counts for player 1 (player 2).
  void golP1();
  void golP2();
  // No part of the match calls it: the crash sound, and with `futbol` that much health off.
  void QuitoVida(float pVida);

  static void Describe(TypeBuilder<Car2DControllerFutbolP1>& b);

 protected:
  bool PartidoCronometrado() const override { return futbol; }
  void FinPartido() override;       // Health, then the time.
  void TrasCuentaAtras() override;  // The kick-off, once a goal has been scored.
  void TextosPosicion() override;   // The score.

 private:
  void Gol(int jugador);
  void Saque();
  void Terminar(const char* mensaje1, const char* mensaje2);

  bool hasMarcado = false;  // Set by every goal, never cleared.
};

}  // namespace derrape
