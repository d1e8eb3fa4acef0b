/*
 * Shows a message at start, then counts time in Frame and asks the camera's fade to leave for the
 * next scene.
 */
#include "game/hud/TextoPosicion.h"

#include "engine/core/Fields.h"
#include "engine/ui/UiText.h"
#include "game/frontend/Fade.h"
#include "game/hud/ResultText.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

namespace {
constexpr const char* kType = "TextoPosicion";
enum Aviso : unsigned { kSinFade };
}  // namespace

void TextoPosicion::Describe(TypeBuilder<TextoPosicion>& b) {
  b.Field("texto", &TextoPosicion::texto)
      .Field("go", &TextoPosicion::go)
      .Field("estado", &TextoPosicion::estado)
      .Field("duracion", &TextoPosicion::duracion)
      .Field("contando", &TextoPosicion::contando)
      .Field("tiempo", &TextoPosicion::tiempo)
      .ReadOnly("fade", &TextoPosicion::fade_);
}

void TextoPosicion::Started() {
  if (!StartResultText(*this, kType, avisos_, texto, go, estado)) return;
  tiempo = 0;
  if (texto) texto->text = estado->mensaje2;
  StartMessageScene(*this, *estado);
  fade_ = MainCameraFade(*this, kType, avisos_, kSinFade);
}

void TextoPosicion::Frame(float dt) {
  if (!contando) return;
  // Tested before adding time: with duracion 100 and dt 0.25, four frames reach 100, the fifth
  // gives 125 and the sixth starts the exit.
  if (tiempo > static_cast<float>(duracion)) {
    if (fade_) fade_->Salida(estado->escena2, 0);
    // Stops the count so that Salida is asked for once.
    contando = false;
  } else {
    tiempo += dt * 100;
  }
}

}  // namespace derrape
