#pragma once
// Player 1's car in a split-screen race. Besides driving on its own input names, it runs what
// the two players share: the start countdown (its end releases both cars), the race clock, both
// position texts against the other car (`EnemigoActual`) and the pause menu. Before "GO!" its
// driving does nothing past reading the speed, so it keeps any sideways slide until the start.
#include <string_view>

#include "game/car/PausaCarrera.h"
#include "game/race/FinCarrera.h"
#include "game/twoplayer/CocheDuelo.h"

namespace derrape {

template <class T>
class TypeBuilder;
class Car2DControllerP2;
class UiSelection;

class Car2DControllerP1 : public CocheDuelo, public PausaCarrera {
 public:
  UiText* posTextoP2 = nullptr;                // Player 2's position, written here.
  Car2DControllerP2* EnemigoActual = nullptr;  // The other car.

  Car2DControllerP1();

  void Started() override;
  void Frame(float dt) override;

  // The racer the track sees.
  void SiguienteWaypoint(int wp) override;

  // The pause menu, for the whole scene; only this car's body is frozen.
  void PonerPause();
  void QuitarPause();
  void Resume() override;
  void Reset() override;
  void Exit() override;

  static void Describe(TypeBuilder<Car2DControllerP1>& b);
  // Player 1's fields in their order, for this car and the variants built on it: `nombre` and
  // `bandera` are the mode flag listed in the battle's place, `conHumo` lists the damage smoke.
  template <class T, class B>
  static void DescribeJugador1(TypeBuilder<T>& b, const char* nombre, bool B::*bandera,
                               bool conHumo);

 protected:
  // A variant of player 1's car names itself `tipo` in reports.
  explicit Car2DControllerP1(const char* tipo);

  // The steps of the frame a variant changes: whether the match runs on the time left (the
  // battle's time text and its extra second of hidden clock), the end checks of the match, what
  // follows the end of a countdown, and the texts of the place.
  virtual bool PartidoCronometrado() const { return batalla; }
  virtual void FinPartido();
  virtual void TrasCuentaAtras() {}
  virtual void TextosPosicion();
  void PausaTactil() override;

 private:
  void CalculaPosicionDuelo();

  void FinBatalla();  // A battle's end checks of player 1: its health, then the time.

  FinCarrera fin_;  // Only its fader check: a match ends through TerminarDuelo.
  UiSelection* seleccion_ = nullptr;
};

}  // namespace derrape
