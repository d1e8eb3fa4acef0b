/*
 * Drives one alpha timer, down from 1 to open a scene and up to 1 to leave it. Started begins the
 * opening fade, Salida arms the exit, and Frame advances whichever is flagged. The last exit step,
 * in FadeOutStep, loads the next scene or quits.
 */
#include "game/frontend/Fade.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiImage.h"
#include "game/frontend/FadeOverlay.h"

namespace derrape {

namespace {
constexpr const char* kType = "Fade";
enum Aviso : unsigned { kSinImagen };
}  // namespace

void Fade::Describe(TypeBuilder<Fade>& b) {
  b.Field("fade", &Fade::fade)
      .Field("velocidadFade", &Fade::velocidadFade)
      .Field("fadeIn", &Fade::fadeIn)
      .Field("fadeOut", &Fade::fadeOut)
      .Field("fadeTiempo", &Fade::fadeTiempo)
      .Field("escenaSalida", &Fade::escenaSalida);
}

void Fade::Started() {
  if (!fade)
    avisos_.Report(*this, kType, kSinImagen,
                   "fade is not set; scenes still change but the screen is not darkened");
  // Replaces whatever speed the scene set; at 1.5 a full fade takes about 0.67 s.
  velocidadFade = 1.5f;
  Entrada();
}

void Fade::Entrada() {
  ShowOverlay(fade, true);
  fadeIn = true;
  SetOverlayAlpha(fade, 1);
  fadeTiempo = 1;
}

void Fade::Frame(float dt) {
  if (fadeIn) {
    fadeTiempo -= dt * velocidadFade;
    SetOverlayAlpha(fade, fadeTiempo);
    if (fadeTiempo <= 0) {
      fadeIn = false;
      ShowOverlay(fade, false);
    }
  }
  if (fadeOut) FadeOutStep(GetWorld(), fade, dt, velocidadFade, fadeTiempo, fadeOut, escenaSalida);
}

void Fade::Salida(std::string_view pEscenaSalida, float espera) {
  // The wait becomes a negative start value: an `espera` of 3 at speed 1.5 starts at -3, stays
  // clear for 2 s and then darkens.
  StartFadeOut(fade, fadeOut, escenaSalida, fadeTiempo, pEscenaSalida, -espera);
}

void Fade::PonerCapa() { LayPauseLayer(fade); }

void Fade::QuitarCapa() { LiftPauseLayer(fade); }

Fade* MainCameraFade(const Component& who, const char* type, OnceReport& avisos, unsigned key) {
  Camera* camara = MainCamera(who.GetWorld());
  Fade* f = camara ? camara->GetObject().Get<Fade>() : nullptr;
  if (!f) avisos.Report(who, type, key, "no Fade on the main camera; the scene cannot be left");
  return f;
}

}  // namespace derrape
