/*
 * Holds the start-up steps that several text components call from their own Started, handing back
 * what they need through reference parameters.
 */
#include "game/hud/ResultText.h"

#include "engine/core/World.h"
#include "engine/ui/UiText.h"
#include "game/OnceReport.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

namespace {
enum Aviso : unsigned { kSinEstado = 30, kSinTexto = 31 };  // Clear of each text's own keys.
}  // namespace

bool StartResultText(Component& who, const char* type, OnceReport& avisos, UiText*& texto,
                     Object*& go, EstadoJuego*& estado) {
  texto = who.GetObject().Get<UiText>();
  // A missing text is only reported and the start goes on, so callers test texto before using it.
  if (!texto) avisos.Report(who, type, kSinTexto, "no UiText on the object; nothing is shown");
  Object* o = who.GetWorld().Find("EstadoJuego");
  EstadoJuego* e = o ? o->Get<EstadoJuego>() : nullptr;
  if (!e) {
    avisos.Report(who, type, kSinEstado,
                  "no EstadoJuego object (was the scene entered directly?); switched off");
    who.SetEnabled(false);
    return false;
  }
  // Written only on success: after a false answer go and estado keep their old values, while texto
  // has already been replaced.
  go = o;
  estado = e;
  return true;
}

void StartMessageScene(Component& who, EstadoJuego& estado) {
  if (estado.EsSonido()) {
    estado.IniciarMusica();
  } else {
    estado.PararMusica();
  }
  who.GetWorld().App().SetCursorVisible(false);
}

}  // namespace derrape
