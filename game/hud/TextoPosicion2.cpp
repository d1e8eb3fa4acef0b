/*
 * Shows a message at start, then polls the input devices each frame and starts one fade to the
 * next scene on the first input it accepts.
 */
#include "game/hud/TextoPosicion2.h"

#include <string_view>

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UiText.h"
#include "game/frontend/Fade.h"
#include "game/hud/ResultText.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

namespace {

constexpr const char* kType = "TextoPosicion2";
enum Aviso : unsigned { kSinFade };

// Any key or mouse button held, or pad button 0 to 3 of any pad pressed this frame.
bool AlgunaTecla(const Input& input) {
  for (std::string_view key : KeyNames()) {
    // Held keys count, so one already down when the fade-in ends leaves the scene at once; a pad
    // button needs a fresh press.
    if (input.Key(key)) return true;
  }
  for (int b = 0; b < kMouseButtons; ++b) {
    if (input.MouseButton(b)) return true;
  }
  const auto pad = PadButtonNames();
  for (int p = 0; p < kMaxPads; ++p) {
    // The second bound keeps the index inside the name list if it has fewer than four entries.
    for (std::size_t b = 0; b < 4 && b < pad.size(); ++b) {
      if (input.PadButtonDown(p, pad[b])) return true;
    }
  }
  return false;
}

}  // namespace

void TextoPosicion2::Describe(TypeBuilder<TextoPosicion2>& b) {
  b.Field("texto", &TextoPosicion2::texto)
      .Field("go", &TextoPosicion2::go)
      .Field("estado", &TextoPosicion2::estado)
      .Field("saliendo", &TextoPosicion2::saliendo)
      .ReadOnly("fade", &TextoPosicion2::fade_);
}

void TextoPosicion2::Started() {
  if (!StartResultText(*this, kType, avisos_, texto, go, estado)) return;
  if (texto) texto->text = estado->mensaje2;
  StartMessageScene(*this, *estado);
  saliendo = false;
  fade_ = MainCameraFade(*this, kType, avisos_, kSinFade);
}

void TextoPosicion2::Frame(float) {
  // Started sets fade_ only after estado has been found, so passing this test also means that
  // estado can be read below.
  if (saliendo || !fade_ || fade_->fadeIn) return;
  if (!AlgunaTecla(GetWorld().GetInput())) return;
  fade_->Salida(estado->escena2, 0);
  saliendo = true;
}

}  // namespace derrape
