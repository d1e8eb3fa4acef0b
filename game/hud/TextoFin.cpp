/*
 * Copies mensaje1 into the text element once, at start, so a later change to the state's message
 * does not reach the screen.
 */
#include "game/hud/TextoFin.h"

#include "engine/core/Fields.h"
#include "engine/ui/UiText.h"
#include "game/hud/ResultText.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

void TextoFin::Describe(TypeBuilder<TextoFin>& b) {
  b.Field("texto", &TextoFin::texto).Field("go", &TextoFin::go).Field("estado", &TextoFin::estado);
}

void TextoFin::Started() {
  if (!StartResultText(*this, "TextoFin", avisos_, texto, go, estado)) return;
  if (texto) texto->text = estado->mensaje1;
}

}  // namespace derrape
