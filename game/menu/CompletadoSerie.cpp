/*
 * Recounts the completed levels of a range on every frame and sizes the image from the count, so a
 * change in the game state shows without any notification. Medir does all the work and reads
 * `estado` unchecked, which is why Started switches the component off when there is none.
 */
#include "game/menu/CompletadoSerie.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/ui/UiImage.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

namespace {
constexpr const char* kType = "CompletadoSerie";
enum Aviso : unsigned { kSinEstado, kSinImagen };
constexpr float kLargo = 95;
constexpr float kAlto = 10;
}  // namespace

void CompletadoSerie::Describe(TypeBuilder<CompletadoSerie>& b) {
  b.Field("go", &CompletadoSerie::go)
      .Field("estado", &CompletadoSerie::estado)
      .Field("nivelInicio", &CompletadoSerie::nivelInicio)
      .Field("nivelFin", &CompletadoSerie::nivelFin)
      .Field("imagen", &CompletadoSerie::imagen)
      .Field("completos", &CompletadoSerie::completos)
      .Field("total", &CompletadoSerie::total)
      .Field("anchura", &CompletadoSerie::anchura);
}

void CompletadoSerie::Started() {
  go = GetWorld().Find("EstadoJuego");
  estado = go ? go->Get<EstadoJuego>() : nullptr;
  if (!estado) {
    avisos_.Report(*this, kType, kSinEstado, "no EstadoJuego object; the bar is switched off");
    SetEnabled(false);
    return;
  }
  imagen = GetObject().Get<UiImage>();
  if (!imagen) avisos_.Report(*this, kType, kSinImagen, "no UiImage on the object; no bar shows");
  Medir();
}

void CompletadoSerie::Frame(float) { Medir(); }

void CompletadoSerie::Medir() {
  // Both ends belong to the series, hence the 1: levels 1 to 15 make 15.
  total = static_cast<float>(nivelFin - nivelInicio + 1);
  completos = 0;
  anchura = 0;
  // A reversed range has a total of zero or less; skipping it leaves the width at 0 and avoids
  // dividing by zero.
  if (nivelFin >= nivelInicio) {
    const auto& c = estado->completados;
    for (int n = nivelInicio; n <= nivelFin; ++n) {
      // A level outside the table counts as not completed.
      if (n >= 1 && static_cast<std::size_t>(n) <= c.size() && c[static_cast<std::size_t>(n - 1)])
        completos += 1;
    }
    // With 6 of 15 levels completed the width is 6 * 95 / 15 = 38.
    anchura = completos * kLargo / total;
  }
  if (imagen) imagen->size = Vec2(anchura, kAlto);
}

}  // namespace derrape
