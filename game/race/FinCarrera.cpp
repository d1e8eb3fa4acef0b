/*
 * Ends a race by writing the results to the game state and fading the main camera out; terminada_
 * and the fader's fadeOut each bar a second end.
 */
#include "game/race/FinCarrera.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "game/frontend/Fade.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

namespace {
constexpr float kVelocidadFadeFinal = 2;
}  // namespace

Fade* FinCarrera::Fader(const Component& dueno, OnceReport& avisos) {
  // Once the missing fader is reported, the search is not repeated.
  if (!fade_ && !avisos.Reported(aviso_)) fade_ = MainCameraFade(dueno, tipo_, avisos, aviso_);
  return fade_;
}

bool FinCarrera::Abierta(const Component& dueno, OnceReport& avisos) {
  if (terminada_) return false;
  const Fade* fade = Fader(dueno, avisos);
  return fade && !fade->fadeOut;
}

bool FinCarrera::Terminar(const Component& dueno, OnceReport& avisos, EstadoJuego* estado,
                          const ResultadoCarrera& r) {
  if (!Abierta(dueno, avisos)) return false;
  terminada_ = true;
  if (!r.registro.empty()) dueno.GetWorld().GetLog().Write(r.registro);
  if (estado) {
    estado->mensaje1 = r.mensaje1;
    estado->mensaje2 = r.mensaje2;
    if (r.nivelCompletado) estado->CompletarNivel(*r.nivelCompletado);
    estado->escena2 = "Menu";
  }
  // Abierta has found the fader, so fade_ is not null here.
  fade_->velocidadFade = kVelocidadFadeFinal;
  fade_->Salida("Inicio", r.espera);
  return true;
}

}  // namespace derrape
