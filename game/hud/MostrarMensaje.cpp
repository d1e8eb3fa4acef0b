/*
 * Runs a countdown that drives a text and a bar. Started looks up the movers beside both elements,
 * Mostrar loads the countdown and turns the movers on, and Frame counts down and turns them off.
 * The time left is in alpha and the full length in totalSegundos, and their ratio sets the bar's
 * width. Mostrar refuses a bad duration before it changes any state, so a message already running
 * carries on.
 */
#include "game/hud/MostrarMensaje.h"

#include <algorithm>
#include <string>

#include "engine/core/Fields.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/hud/UIMover.h"

namespace derrape {

namespace {
constexpr const char* kType = "MostrarMensaje";
enum Aviso : unsigned { kSinTexto, kSinBarra, kSinMoverTexto, kSinMoverBarra, kSegundos };
}  // namespace

void MostrarMensaje::Describe(TypeBuilder<MostrarMensaje>& b) {
  b.Field("Mensaje", &MostrarMensaje::Mensaje)
      .Field("BarraMensaje", &MostrarMensaje::BarraMensaje)
      .Field("moverMensaje", &MostrarMensaje::moverMensaje)
      .Field("moverImage", &MostrarMensaje::moverImage)
      .Field("mostrando", &MostrarMensaje::mostrando)
      .Field("alpha", &MostrarMensaje::alpha)
      .Field("totalSegundos", &MostrarMensaje::totalSegundos);
}

void MostrarMensaje::Started() {
  mostrando = false;
  moverMensaje = Mensaje ? Mensaje->GetObject().Get<UIMover>() : nullptr;
  moverImage = BarraMensaje ? BarraMensaje->GetObject().Get<UIMover>() : nullptr;
  if (!Mensaje) avisos_.Report(*this, kType, kSinTexto, "Mensaje is not set; no text is shown");
  if (!BarraMensaje)
    avisos_.Report(*this, kType, kSinBarra, "BarraMensaje is not set; no time bar is shown");
  // Checked only when the text itself is set, so one unset field does not give two reports.
  if (Mensaje && !moverMensaje)
    avisos_.Report(*this, kType, kSinMoverTexto, "the Mensaje object has no UIMover");
  if (BarraMensaje && !moverImage)
    avisos_.Report(*this, kType, kSinMoverBarra, "the BarraMensaje object has no UIMover");
}

// With 3 seconds in total and 1.5 left, the width is 1.5 * 200 / 3 = 100.
void MostrarMensaje::TamanoBarra() {
  // Kept at 0 once the time is up rather than drawn with a negative width.
  if (BarraMensaje)
    BarraMensaje->size = Vec2(std::max(0.0f, alpha * kAnchoBarra / totalSegundos), kAltoBarra);
}

void MostrarMensaje::Mostrar(std::string_view texto, float segundos, bool mostrarTiempo) {
  // Written as a negated test so that NaN, which fails every comparison, is refused along with
  // zero and negatives.
  if (!(segundos > 0)) {
    avisos_.Report(*this, kType, kSegundos,
                   "a message asked for " + std::to_string(segundos) +
                       " seconds; messages need more than 0 and this one is not shown");
    return;
  }
  if (moverMensaje) moverMensaje->CambiarVisibilidad(true);
  alpha = segundos;
  totalSegundos = segundos;
  if (mostrarTiempo) {
    if (moverImage) moverImage->CambiarVisibilidad(true);
    // Needs alpha and totalSegundos from this message, so it comes after both are set.
    TamanoBarra();
  }
  mostrando = true;
  if (Mensaje) Mensaje->text.assign(texto.data(), texto.size());
}

void MostrarMensaje::Frame(float dt) {
  if (!mostrando) return;
  alpha -= dt;
  if (Mensaje) Mensaje->color = kWhite;
  if (BarraMensaje) BarraMensaje->color = kWhite;
  TamanoBarra();
  // Tested after the bar is resized, so the last frame leaves it at zero width.
  if (alpha <= 0) {
    mostrando = false;
    if (moverMensaje) moverMensaje->CambiarVisibilidad(false);
    if (moverImage) moverImage->CambiarVisibilidad(false);
  }
}

}  // namespace derrape
