#pragma once
// What the track and the HUD ask of any car in a race, whatever drives it: the player's car,
// an AI car, and later the two-player and online cars. Track parts find it on the object that
// touched them (`Get<Corredor>()`) and never name a concrete car class.
#include <string_view>

#include "engine/core/Component.h"

namespace derrape {

class Particles;

class Corredor : public Component {
 public:
  // --- The racing line (WayPoint) -----------------------------------------------------------
  // The car entered the waypoint with index `wp`.
  virtual void SiguienteWaypoint(int wp) = 0;
  // The car moves to another drawing and collision layer (over or under a bridge).
  virtual void CambiaLayer(std::string_view capa) = 0;
  virtual void Salto() = 0;
  // A braking zone: the speed limit drops to `porcentaje` percent; only AI cars brake there.
  virtual void Frena(int /*porcentaje*/) {}
  virtual void QuitaFreno() {}
  // Waypoints passed in order, plus one per completed lap: the race order's measure.
  virtual int WaypointsPasados() const = 0;

  // --- Contacts (ColisionDura, friction zones) ----------------------------------------------
  // Hit a hard obstacle or another car.
  virtual void Choque() {}
  // A drift is on (`derrapando`); a drift is being judged (`derrapando2`).
  virtual bool Derrapando() const { return false; }
  virtual bool JuzgandoDerrape() const { return false; }
  // A friction zone touched the car while its drift was judged: the drift fails, and shows it.
  virtual void ColisionEnDerrape() {}
  // A wall or a car touched the car mid-drift: the drift will be judged failed.
  virtual void ChoqueDerrapando() {}

  // --- Ramming and health -------------------------------------------------------------------
  // Whether this car wrecks the cars it rams (a destruction level), how fast it goes and how
  // much harm its hits do per point.
  virtual bool Embiste() const { return false; }
  virtual float Velocidad() const = 0;
  virtual float Dano() const { return 0; }
  // Takes `quitar` health, unless the car is immune after a recent hit.
  virtual void Colisionado(float /*quitar*/) {}
  // Health, 0 to 100, and the smoke that shows the damage (null: none).
  virtual float Vida() const { return 100; }
  virtual Particles* HumoDano() const { return nullptr; }

  // --- The drift challenge (barraDerrape) ---------------------------------------------------
  virtual float PuntosDrift() const { return 0; }
  // The drift bar is full: the challenge may be won.
  virtual void superadaDerrape() {}
};

}  // namespace derrape
