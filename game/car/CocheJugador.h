#pragma once
// What every car a player drives is to the track and the HUD, whichever controller owns it:
// the racer of Corredor answered once from its driving part (ConduccionCoche) and its race
// part (ProgresoCarrera). The single-player car and the two-player cars each derive from it and
// add only what is theirs (the race's end, the pause menu, the cameras).
#include <string_view>

#include "game/car/ConduccionCoche.h"
#include "game/car/ProgresoCarrera.h"
#include "game/race/Corredor.h"

namespace derrape {

class CocheJugador : public Corredor, public ConduccionCoche, public ProgresoCarrera {
 public:
  void Step(float dt) override { PasoConduccion(dt); }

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
  float PuntosDrift() const override { return puntosDrift; }

  // What the pause menu's buttons (BotonPausa) ask of the car that owns the menu: resume,
  // restart, exit, and apply the camera options. A car that owns no pause menu is never asked.
  virtual void Resume() = 0;
  virtual void Reset() = 0;
  virtual void Exit() = 0;
  virtual void CambiaCamarTipo() = 0;
  virtual void CambiaCamaraAltura() = 0;
};

}  // namespace derrape
