/*
 * Runs the title on two timers that fall together: one is the overlay's alpha, the other the time
 * until the exit. The opening flag stays set until the second runs out, long after the picture is
 * clear. Frame then calls Salida itself, and the first fade-out step follows in the same frame.
 */
#include "game/frontend/FadePrimera.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UiImage.h"
#include "game/frontend/FadeOverlay.h"

namespace derrape {

namespace {
constexpr const char* kType = "FadePrimera";
enum Aviso : unsigned { kSinImagen };
}  // namespace

void FadePrimera::Describe(TypeBuilder<FadePrimera>& b) {
  b.Field("fade", &FadePrimera::fade)
      .Field("velocidadFade", &FadePrimera::velocidadFade)
      .Field("fadeIn", &FadePrimera::fadeIn)
      .Field("fadeOut", &FadePrimera::fadeOut)
      .Field("fadeTiempo", &FadePrimera::fadeTiempo)
      .Field("fadeTiempo2", &FadePrimera::fadeTiempo2)
      .Field("escenaSalida", &FadePrimera::escenaSalida);
}

void FadePrimera::Started() {
  if (!fade)
    avisos_.Report(*this, kType, kSinImagen,
                   "fade is not set; the title still moves on but is not faded");
  fadeTiempo = 1000;
  Entrada();
}

void FadePrimera::Entrada() {
  ShowOverlay(fade, true);
  fadeIn = true;
  SetOverlayAlpha(fade, 1);
  fadeTiempo = 1;
  // At speed 0.5 these 10 units last 20 s: the first 2 s clear the overlay and the other 18 s show
  // the title.
  fadeTiempo2 = 10;
}

void FadePrimera::Frame(float dt) {
  if (fadeIn) {
    fadeTiempo -= dt * velocidadFade;
    fadeTiempo2 -= dt * velocidadFade;
    // A player who presses anything need not wait out the title.
    if (GetWorld().GetInput().AnyPressDown()) fadeTiempo2 = 0;
    SetOverlayAlpha(fade, fadeTiempo);
    if (fadeTiempo2 <= 0) {
      fadeIn = false;
      // Hidden before Salida, which switches the overlay on again; in the reverse order the
      // fade-out would run unseen.
      ShowOverlay(fade, false);
      Salida("Menu", 0);
    }
  }
  if (fadeOut) FadeOutStep(GetWorld(), fade, dt, velocidadFade, fadeTiempo, fadeOut, escenaSalida);
}

void FadePrimera::Salida(std::string_view pEscenaSalida, float /*espera*/) {
  StartFadeOut(fade, fadeOut, escenaSalida, fadeTiempo, pEscenaSalida, 0);
}

void FadePrimera::PonerCapa() { LayPauseLayer(fade); }

void FadePrimera::QuitarCapa() { LiftPauseLayer(fade); }

}  // namespace derrape
