#pragma once
// The split-screen race and battle cars, whichever player drives: the two-player car with the
// battle configuration (`batalla`): health, the hits that take it, the damage smoke, and the
// health kits that give it back. Each player's controller derives from it and adds what is
// its own; the football cars are variants of those controllers.
#include <random>
#include <string>

#include "game/twoplayer/CocheDosJugadores.h"

namespace derrape {

class Particles;

class CocheDuelo : public CocheDosJugadores {
 public:
  float vida = 100;      // Health; only the battle changes it, without a lower limit.
  bool batalla = false;  // The battle configuration (set in the arena scene).

  // A hard obstacle was hit: the crash sound, and in a battle the car's own speed off its
  // health and the smoke by the health left.
  void Choque() override;
  // The other car rammed this one at speed `pVida`: the crash sound, and in a battle that much
  // health off (the smoke stays as it is).
  void QuitoVida(float pVida);
  // A health kit: health back to 100, and in a battle the smoke stops.
  void Recupera();
  // `msj` in the message banner for 3 seconds.
  using CocheDosJugadores::Mensaje;
  // A new health kit (the template "Botiquin") at one of this car's waypoints, drawn at
  // random. With no waypoints, or no template, no kit is placed (reported once).
  void NuevoBotiquin();

  float Vida() const override { return vida; }

  // The damage smoke after an obstacle hit left `vida`: thicker the lower the health; from 80
  // up it is left as it is.
  static void HumoPorVida(Particles& humo, float vida);

 protected:
  // `jugador` is 1 or 2; `tipo` names the controller in reports; `reglas` how it drives (by
  // default the race's driving).
  CocheDuelo(int jugador, const char* tipo);
  CocheDuelo(int jugador, const char* tipo, const ReglasConduccion& reglas);

  // Set-up steps of both players, in their order: the shared first part with the path (in a
  // battle, or for a variant with `sinEstela_`, with the trail shown and at once hidden), then
  // in a battle the damage smoke.
  void PrepararDuelo();
  // A waypoint: laps count only in a race; true when this car has completed its last lap.
  bool PasarDuelo(int wp) { return CocheDosJugadores::PasarDuelo(wp, !batalla); }
  // The match end with `ganador`'s text; a race stores the winner, a battle stores nothing.
  void TerminarConGanador(int ganador) { CocheDosJugadores::TerminarConGanador(ganador, !batalla); }

  Particles* humo2 = nullptr;
  bool sinEstela_ = false;  // A variant that draws no tyre marks (the football cars).

 private:
  std::minstd_rand azar_;
};

}  // namespace derrape
