#include "game/hud/TextoTiempo.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/ui/UiText.h"
#include "game/hud/ResultText.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

void TextoTiempo::Describe(TypeBuilder<TextoTiempo>& b) {
  b.Field("texto", &TextoTiempo::texto)
      .Field("go", &TextoTiempo::go)
      .Field("estado", &TextoTiempo::estado);
}

std::string TextoTiempo::Formato(float minutos, float segundos, float milisegundos) {
  // Whole numbers in a race; a fraction rounds half away from zero, as the clock's format does.
  return fmt::format("TIME: {:02}:{:02}:{:02}", std::lround(minutos), std::lround(segundos),
                     static_cast<int>(milisegundos));
}

void TextoTiempo::Started() {
  if (!StartResultText(*this, "TextoTiempo", avisos_, texto, go, estado)) return;
  if (texto) texto->text = Formato(estado->minutos, estado->segundos, estado->milisegundos);
}

}  // namespace derrape
