#pragma once
// What player 1's car of a two-player match owns for the whole scene, over the car it is made
// of (`Coche`, a CocheDosJugadores): the pause menu (only this car's body is frozen; player 2's
// car coasts), player 2's position text, and the copy of the race clock into the game state.
// The split-screen race car and the free arena car are both made this way.
#include <utility>

#include "game/car/PausaCarrera.h"
#include "game/race/FinCarrera.h"
#include "game/twoplayer/AvisosDos.h"

namespace derrape {

class UiSelection;
class UiText;

template <class Coche>
class PrimerJugador : public Coche, public PausaCarrera {
 public:
  UiText* posTextoP2 = nullptr;  // Player 2's position, written here.

  // The pause menu, for the whole scene; only this car's body is frozen.
  void PonerPause();
  void QuitarPause();
  void Resume() override;
  void Reset() override;
  void Exit() override;

 protected:
  // `soloIniciada` off: pausing needs no started race of its own (every caller checks it).
  // The rest is what the car `Coche` is made with.
  template <class... Args>
  PrimerJugador(const char* tipo, bool soloIniciada, Args&&... args)
      : Coche(1, tipo, std::forward<Args>(args)...),
        fin_(tipo, dos::kSinFaderDuelo),
        soloIniciada_(soloIniciada) {}

  // Set-up, last steps: the other car's link checked (`hayEnemigo`), the cursor hidden and the
  // pause menu with the scene's selection.
  void PrepararPrimerJugador(bool hayEnemigo);
  // The frame update of player 1: the pause button (nothing else runs while paused), the
  // turbo trail, the camera keys, the lap and clock texts, the match's end checks
  // (`ComprobarFin`), the clock into the game state and on, the countdown (and what follows
  // its end, `TrasCuentaAtras`), the place texts from last frame's place (`TextosPosicion`),
  // the clock carry, this frame's place (`CalcularPuesto`), the engine's pitch and the jump.
  void FramePrimerJugador(float dt);
  // The steps of the frame a variant changes. What follows the end of a countdown: nothing by
  // default.
  virtual void TrasCuentaAtras() {}
  // Both position texts, from `posicion`.
  virtual void TextosPosicion();
  // The place against the other car; none by default.
  virtual void CalcularPuesto() {}
  // The race clock into the game state.
  void CopiarReloj();

  FinCarrera fin_;  // Only its fader check: a match ends through TerminarDuelo.

 private:
  UiSelection* seleccion_ = nullptr;
  bool soloIniciada_;
};

}  // namespace derrape
