#pragma once
// The end of a two-player match, run once for the whole match: the first car whose end finds
// the main camera's fader idle writes the winner into the game state's `DosPlayers` entry of
// the match, stores the progress, sets the result texts and fades to "Fin2Players", which goes
// on to the menu's two-player screen. Every later end, of either car, does nothing.
#include <string>

#include "game/OnceReport.h"

namespace derrape {

class Component;
class EstadoJuego;

// The menu screen shown after a two-player match.
inline constexpr int kPantallaDosJugadores = 11;

struct ResultadoDuelo {
  int ganador = 0;  // 1 or 2: stored in `DosPlayers`; 0 (a tie) stores nothing.
  std::string mensaje1;
  std::string mensaje2;
};

// `avisoFader` and `avisoFader` + 1 are the keys of `avisos` for a missing fader and for a
// match number outside `DosPlayers` (then no result is stored, the match still ends).
// True when the match ended here.
bool TerminarDuelo(const Component& dueno, const char* tipo, OnceReport& avisos,
                   unsigned avisoFader, EstadoJuego* estado, const ResultadoDuelo& r);

// Whether a match end may still run (the fader is there and not fading out).
bool DueloAbierto(const Component& dueno, const char* tipo, OnceReport& avisos,
                  unsigned avisoFader);

}  // namespace derrape
