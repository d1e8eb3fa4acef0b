#pragma once
// Player 1's car in a split-screen race. Besides driving on its own input names, it runs what
// the two players share: the start countdown (its end releases both cars), the race clock, both
// position texts against the other car (`EnemigoActual`) and the pause menu. Before "GO!" its
// driving does nothing past reading the speed, so it keeps any sideways slide until the start.
#include <string_view>

#include "game/twoplayer/CocheDuelo.h"
#include "game/twoplayer/PrimerJugador.h"

namespace derrape {

template <class T>
class TypeBuilder;
class Car2DControllerP2;

class Car2DControllerP1 : public PrimerJugador<CocheDuelo> {
 public:
  Car2DControllerP2* EnemigoActual = nullptr;  // The other car.

  Car2DControllerP1();

  void Started() override;
  void Frame(float dt) override;

  // The racer the track sees.
  void SiguienteWaypoint(int wp) override;

  static void Describe(TypeBuilder<Car2DControllerP1>& b);
  // Player 1's fields in their order, for this car and the variants built on it: `nombre` and
  // `bandera` are the mode flag listed in the battle's place, `conHumo` lists the damage smoke.
  template <class T, class B>
  static void DescribeJugador1(TypeBuilder<T>& b, const char* nombre, bool B::*bandera,
                               bool conHumo);

 protected:
  // A variant of player 1's car names itself `tipo` in reports and drives by `reglas`; with
  // `soloIniciada` off its pause needs no started race of its own (every caller checks it).
  Car2DControllerP1(const char* tipo, bool soloIniciada, const ReglasConduccion& reglas);

  // Whether the match runs on the time left (the battle's time text and its extra second of
  // hidden clock).
  virtual bool PartidoCronometrado() const { return batalla; }
  // A battle's end checks of player 1: its health, then the time.
  void ComprobarFin() override;

 private:
  // The place against the other car.
  void CalcularPuesto() override;
};

}  // namespace derrape
