/*
 * Sizes a text once for the screen, then picks its words from the time elapsed and finally changes
 * scene. The count lives in tiempoInicio, which Started does not reset, so a value set beforehand
 * shortens or lengthens the wait.
 */
#include "game/hud/TextoRestart.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/ui/UiText.h"
#include "game/hud/ResultText.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

void TextoRestart::Describe(TypeBuilder<TextoRestart>& b) {
  b.Field("texto", &TextoRestart::texto)
      .Field("go", &TextoRestart::go)
      .Field("estado", &TextoRestart::estado)
      .Field("defaultResolutionWidth", &TextoRestart::defaultResolutionWidth)
      .Field("defaultFontSize", &TextoRestart::defaultFontSize)
      .Field("tiempoInicio", &TextoRestart::tiempoInicio);
}

void TextoRestart::Started() {
  if (!StartResultText(*this, "TextoRestart", avisos_, texto, go, estado)) return;
  const float ancho = static_cast<float>(GetWorld().App().ScreenWidth());
  // A 1024 wide screen gives 55; 1920 gives 55 * 1920 / 1024 = 103.125, cut to 103.
  if (texto) texto->fontSize = static_cast<int>(defaultFontSize * ancho / defaultResolutionWidth);
}

void TextoRestart::Frame(float dt) {
  tiempoInicio += dt * 100;
  // Strict bounds: on an exact whole second the text stays as it was.
  constexpr const char* kTextos[] = {"RESTART RACE IN 5 SEC", "RESTART RACE IN 4 SEC",
                                     "RESTART RACE IN 3 SEC", "RESTART RACE IN 2 SEC",
                                     "RESTART RACE IN 1 SEC"};
  for (int i = 0; i < 5; ++i) {
    // At 250 the match is i = 2, between 200 and 300, which shows 3 SEC.
    if (tiempoInicio > 100.0f * i && tiempoInicio < 100.0f * (i + 1)) {
      if (texto) texto->text = kTextos[i];
      return;
    }
  }
  // Also strict: at exactly 500 the change waits for the next frame.
  if (tiempoInicio > 500) {
    if (go) GetWorld().Destroy(*go);
    GetWorld().LoadScene("Pista1");
  }
}

}  // namespace derrape
