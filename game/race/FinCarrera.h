#pragma once
// The end of a race, whichever way it ends (won at the line, every opponent wrecked, the drift
// bar full, time over, an opponent first home): the result texts for the message scene, the
// level's completion and the closing fade to "Inicio", back to the menu. It runs once per car:
// the first end that finds the main camera's fader idle starts the fade, and every later end,
// of this car or of another, does nothing.
#include <optional>
#include <string>

#include "game/OnceReport.h"

namespace derrape {

class Component;
class EstadoJuego;
class Fade;

struct ResultadoCarrera {
  std::string mensaje1;  // The two texts the message scene shows.
  std::string mensaje2;
  float espera = 0;                    // The fader's wait before it darkens (alpha units).
  std::optional<int> nivelCompletado;  // That level (from 1) is won, completed and stored.
  std::string registro;                // A line for the log; empty: none.
};

class FinCarrera {
 public:
  // `dueno` reports a missing fader once, under `aviso` of its own OnceReport.
  FinCarrera(const char* tipo, unsigned aviso) : tipo_(tipo), aviso_(aviso) {}

  // Whether an end may still start: this car has not ended its race and the fader is there
  // and not already fading out.
  bool Abierta(const Component& dueno, OnceReport& avisos);
  // Ends the race if it is still open: the texts and the completion go into the game state
  // (when there is one), the line into the log, and the fade starts. True when it ended here.
  bool Terminar(const Component& dueno, OnceReport& avisos, EstadoJuego* estado,
                const ResultadoCarrera& r);
  bool Terminada() const { return terminada_; }
  // The main camera's fader, or null (reported once).
  Fade* Fader(const Component& dueno, OnceReport& avisos);

 private:
  const char* tipo_;
  unsigned aviso_;
  Fade* fade_ = nullptr;
  bool terminada_ = false;
};

}  // namespace derrape
