/*
 * Closes a match by recording its result in the game state and starting the fade to the result
 * scene. The fader's `fadeOut` doubles as the once-only latch, so no separate flag is kept.
 */
#include "game/twoplayer/FinDuelo.h"

#include <string>

#include "engine/core/Component.h"
#include "game/frontend/Fade.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

namespace {
constexpr float kVelocidadFade = 2;
constexpr float kEspera = 1;
}  // namespace

bool DueloAbierto(const Component& dueno, const char* tipo, OnceReport& avisos,
                  unsigned avisoFader) {
  const Fade* fade = MainCameraFade(dueno, tipo, avisos, avisoFader);
  return fade && !fade->fadeOut;
}

bool TerminarDuelo(const Component& dueno, const char* tipo, OnceReport& avisos,
                   unsigned avisoFader, EstadoJuego* estado, const ResultadoDuelo& r) {
  Fade* fade = MainCameraFade(dueno, tipo, avisos, avisoFader);
  // Without a fader nothing is stored either, because the scene could not move on.
  if (!fade || fade->fadeOut) return false;
  if (estado) {
    estado->escena2 = "Menu";
    estado->estadoInicial = kPantallaDosJugadores;
    // Match numbers start at 1: 3 gives index 2, while 0 gives -1, which must be rejected before
    // the cast makes it a huge index.
    const int partido = estado->multiNivel - 1;
    if (r.ganador == 0) {
      // A battle's result is not kept.
    } else if (partido < 0 || static_cast<std::size_t>(partido) >= estado->DosPlayers.size()) {
      avisos.Report(dueno, tipo, avisoFader + 1,
                    "EstadoJuego.multiNivel " + std::to_string(estado->multiNivel) +
                        " names no entry of DosPlayers (" +
                        std::to_string(estado->DosPlayers.size()) +
                        "); the match result is not stored");
    } else {
      estado->DosPlayers[static_cast<std::size_t>(partido)] = r.ganador;
    }
    // Comes after the winner is written, so the stored progress includes it.
    estado->GuardaDatos();
    estado->mensaje1 = r.mensaje1;
    estado->mensaje2 = r.mensaje2;
  }
  fade->velocidadFade = kVelocidadFade;
  fade->Salida("Fin2Players", kEspera);
  return true;
}

}  // namespace derrape
