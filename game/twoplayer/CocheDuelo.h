#pragma once
// What the two split-screen cars share, whichever player drives: their camera's options, the
// announcement of their last lap, and the battle configuration (`batalla`): health, the hits
// that take it, the damage smoke, and the health kits that give it back. Each player's
// controller derives from it and adds what is its own.
#include <random>
#include <string>

#include "game/car/CocheJugador.h"
#include "game/twoplayer/CamaraJugador.h"

namespace derrape {

class Camera;
class Particles;

class CocheDuelo : public CocheJugador {
 public:
  Camera* MiCamara = nullptr;  // This player's camera, with its player follow camera.
  float vida = 100;            // Health; only the battle changes it, without a lower limit.
  bool batalla = false;        // The battle configuration (set in the arena scene).

  // A hard obstacle was hit: the crash sound, and in a battle the car's own speed off its
  // health and the smoke by the health left.
  void Choque() override;
  // The other car rammed this one at speed `pVida`: the crash sound, and in a battle that much
  // health off (the smoke stays as it is).
  void QuitoVida(float pVida);
  // A health kit: health back to 100, and in a battle the smoke stops.
  void Recupera();
  // `msj` in the message banner for 3 seconds.
  void Mensaje(const std::string& msj);
  // A new health kit (the template "Botiquin") at one of this car's waypoints, drawn at
  // random. With no waypoints, or no template, no kit is placed (reported once).
  void NuevoBotiquin();

  float Vida() const override { return vida; }

  // The damage smoke after an obstacle hit left `vida`: thicker the lower the health; from 80
  // up it is left as it is.
  static void HumoPorVida(Particles& humo, float vida);

  void CambiaCamarTipo() override;
  void CambiaCamaraAltura() override;

 protected:
  // `jugador` is 1 or 2; `tipo` names the controller in reports.
  explicit CocheDuelo(int jugador, const char* tipo);

  // Set-up steps of both players, in their order: the link to the driving part and the game
  // state, the race part and the path, the car's own pieces (and in a battle the damage smoke,
  // with the trail shown and at once hidden), then the game state's race fields.
  void PrepararDuelo();
  // Set-up: the sounds, the chosen car and the tables, and the camera reset to top-down, far.
  void PrepararJugadorDuelo(std::size_t sonidosParados);
  // The camera keys of this player ("Camera", "Camera Zoom" and their "P2" forms).
  void TeclasCamara();
  // A waypoint: the lap count (none in a battle) and the last lap announced; true when this
  // car has completed its last lap.
  bool PasarDuelo(int wp);
  // The match end with `ganador`'s text; a race stores the winner, a battle stores nothing.
  void TerminarConGanador(int ganador);

  const char* TipoDuelo() const { return tipoDuelo_; }
  // The touch pause zone of an arena step on a phone; only player 1 has a pause.
  virtual void PausaTactil() {}

  Particles* humo2 = nullptr;
  // What a variant changes in the shared set-up: the arena physics step, and no tyre marks.
  bool pasoArena_ = false;
  bool sinEstela_ = false;

 private:
  int& CamaraTipo();
  int& CamaraDistancia();

  int jugador_;
  const char* tipoDuelo_;
  CamaraJugador camara_;
  std::minstd_rand azar_;
};

}  // namespace derrape
