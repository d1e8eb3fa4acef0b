#pragma once
// Player 1's car in a split-screen race. Besides driving on its own input names, it runs what
// the two players share: the start countdown (its end releases both cars), the race clock, both
// position texts against the other car (`EnemigoActual`) and the pause menu. Before "GO!" its
// driving does nothing past reading the speed, so it keeps any sideways slide until the start.
#include <string_view>

#include "game/car/CocheJugador.h"
#include "game/car/PausaCarrera.h"
#include "game/race/FinCarrera.h"
#include "game/twoplayer/CamaraJugador.h"

namespace derrape {

template <class T>
class TypeBuilder;
class Camera;
class Car2DControllerP2;
class UiSelection;

class Car2DControllerP1 : public CocheJugador, public PausaCarrera {
 public:
  UiText* posTextoP2 = nullptr;                // Player 2's position, written here.
  Car2DControllerP2* EnemigoActual = nullptr;  // The other car.
  Camera* MiCamara = nullptr;                  // Player 1's camera, with a Camera1PFollow.
  float vida = 100;

  Car2DControllerP1();

  void Started() override;
  void Frame(float dt) override;

  // The racer the track sees.
  void SiguienteWaypoint(int wp) override;
  float Vida() const override { return vida; }

  // This player's camera options from the game state, applied to MiCamara.
  void CambiaCamarTipo() override;
  void CambiaCamaraAltura() override;

  // The pause menu, for the whole scene; only this car's body is frozen.
  void PonerPause();
  void QuitarPause();
  void Resume() override;
  void Reset() override;
  void Exit() override;

  static void Describe(TypeBuilder<Car2DControllerP1>& b);

 private:
  void TextosPosicion();
  void CalculaPosicionDuelo();

  CamaraJugador camara_;
  FinCarrera fin_;  // Only its fader check: a match ends through TerminarDuelo.
  UiSelection* seleccion_ = nullptr;
};

}  // namespace derrape
