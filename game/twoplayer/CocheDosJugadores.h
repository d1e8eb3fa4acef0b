#pragma once
// What every car of a two-player match shares, whichever player drives it and whatever the
// match: its player's input names and driving rules, its camera and the camera's options
// (reset to top-down and far at the start, changed by the player's own keys), the set-up steps
// in their order, the lap count and the last lap's banner, and the end of the match with a
// winner. The split-screen race and battle cars (CocheDuelo, with the football cars on them)
// and the free arena cars build on it and add what is theirs.
#include <functional>
#include <string>

#include "game/car/CocheJugador.h"
#include "game/twoplayer/CamaraJugador.h"

namespace derrape {

class Camera;

class CocheDosJugadores : public CocheJugador {
 public:
  Camera* MiCamara = nullptr;  // This player's camera, with its player follow camera.

  void CambiaCamarTipo() override;
  void CambiaCamaraAltura() override;

  // The pause menu is player 1's (PrimerJugador): player 2's car is never asked these.
  void Resume() override {}
  void Reset() override {}
  void Exit() override {}

 protected:
  // `msj` in the message banner for 3 seconds.
  void Mensaje(const std::string& msj);

  // `jugador` is 1 or 2; `tipo` names the controller in reports; `reglas` how it drives.
  CocheDosJugadores(int jugador, const char* tipo, const ReglasConduccion& reglas);

  // How player `jugador` drives on the split screen: the race's driving (player 1 still until
  // "GO!"), or the arena's (the football cars and the arena pair), where a touch in player 1's
  // pause zone calls `pausaTactil`.
  static ReglasConduccion ReglasDuelo(int jugador);
  static ReglasConduccion ReglasArena(int jugador, std::function<void()> pausaTactil = {});

  // Set-up, first part: the link to the driving part and the game state, the race part, the
  // path when `conCamino`, and the car's own pieces; without `conEstela` the trail is shown
  // and at once hidden, so the car draws no tyre marks.
  void PrepararComun(bool conCamino, bool conEstela);
  // Set-up, second part: the game state's race fields, the sounds, the chosen car and the
  // tables, and the camera reset to top-down, far.
  void PrepararJugadorDuelo(std::size_t sonidosParados);
  // The camera keys of this player ("Camera", "Camera Zoom" and their "P2" forms).
  void TeclasCamara();
  // A waypoint: the lap count (none when `cuentaVueltas` is off) and the last lap announced;
  // true when this car has completed its last lap.
  bool PasarDuelo(int wp, bool cuentaVueltas);
  // The match end with `ganador`'s text; `guarda` stores the winner in `DosPlayers`.
  void TerminarConGanador(int ganador, bool guarda);
  // The frame update of player 2: nothing while paused; the turbo trail, the camera keys, the
  // lap text, the match's end check, the engine's pitch and the jump.
  void FrameSegundoJugador(float dt);
  // The match's end checks of this car's frame update (a battle's); none by default.
  virtual void ComprobarFin() {}

  int Jugador() const { return jugador_; }
  const char* TipoDuelo() const { return tipoDuelo_; }

 private:
  int& CamaraTipo();
  int& CamaraDistancia();

  int jugador_;
  const char* tipoDuelo_;
  ReglasConduccion reglas_;
  CamaraJugador camara_;
};

}  // namespace derrape
