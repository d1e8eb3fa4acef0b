#pragma once
// Player 2's car in a split-screen race: it drives on its own input names ("... P2"), counts
// its own laps and can end the match, but has no countdown, clock, positions or pause menu of
// its own: player 1's car runs those for both. While the game is paused it does nothing at all,
// so its body coasts under its drag.
#include <string_view>

#include "game/car/ConduccionCoche.h"
#include "game/car/ProgresoCarrera.h"
#include "game/race/Corredor.h"
#include "game/twoplayer/CamaraJugador.h"

namespace derrape {

template <class T>
class TypeBuilder;
class Camera;

class Car2DControllerP2 : public Corredor, public ConduccionCoche, public ProgresoCarrera {
 public:
  Camera* MiCamara = nullptr;  // Player 2's camera, with a Camera2PFollow.
  float vida = 100;

  Car2DControllerP2();

  void Started() override;
  void Step(float dt) override;
  void Frame(float dt) override;

  // The racer the track sees.
  void SiguienteWaypoint(int wp) override;
  void CambiaLayer(std::string_view capa) override { ConduccionCoche::CambiaLayer(capa); }
  void Salto() override { ConduccionCoche::Salto(); }
  int WaypointsPasados() const override { return ContadorWP; }
  void Choque() override { ConduccionCoche::Choque(); }
  bool Derrapando() const override { return derrapando; }
  bool JuzgandoDerrape() const override { return derrapando2; }
  void ColisionEnDerrape() override { ConduccionCoche::ColisionEnDerrape(); }
  void ChoqueDerrapando() override { colisionDerrapando = true; }
  float Velocidad() const override { return velocidad; }
  float Dano() const override { return damage; }
  float Vida() const override { return vida; }
  float PuntosDrift() const override { return puntosDrift; }

  // This player's camera options from the game state, applied to MiCamara.
  void CambiaCamarTipo();
  void CambiaCamaraAltura();

  static void Describe(TypeBuilder<Car2DControllerP2>& b);

 private:
  CamaraJugador camara_;
};

}  // namespace derrape
