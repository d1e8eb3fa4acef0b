/*
 * Holds the overlay steps as free functions without state of their own: the calling fader passes
 * in its timer, flag and scene name by reference. A null overlay skips only the drawing, so the
 * timer still runs and the scene still changes.
 */
#include "game/frontend/FadeOverlay.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/UiImage.h"

namespace derrape {

void SetOverlayAlpha(UiImage* overlay, float alpha) {
  if (overlay) overlay->color = Color{0, 0, 0, std::clamp(alpha, 0.0f, 1.0f)};
}

void ShowOverlay(UiImage* overlay, bool on) {
  if (overlay) overlay->SetEnabled(on);
}

void LayPauseLayer(UiImage* overlay) {
  ShowOverlay(overlay, true);
  SetOverlayAlpha(overlay, 0.75f);
}

void LiftPauseLayer(UiImage* overlay) {
  SetOverlayAlpha(overlay, 0);
  ShowOverlay(overlay, false);
}

void StartFadeOut(UiImage* overlay, bool& fadeOut, std::string& escenaSalida, float& fadeTiempo,
                  std::string_view pEscenaSalida, float desde) {
  fadeOut = true;
  SetOverlayAlpha(overlay, 0);
  ShowOverlay(overlay, true);
  escenaSalida.assign(pEscenaSalida);
  fadeTiempo = desde;
}

void FadeOutStep(World& world, UiImage* overlay, float dt, float velocidad, float& fadeTiempo,
                 bool& fadeOut, const std::string& escenaSalida) {
  fadeTiempo += dt * velocidad;
  SetOverlayAlpha(overlay, fadeTiempo);
  // With steps of 0.15 from 0, the sixth reaches 0.9 and returns; the seventh reaches 1.05, is
  // drawn as 1 and leaves the scene.
  if (fadeTiempo < 1) return;
  fadeOut = false;
  if (escenaSalida.empty()) {
    world.App().Quit();
  } else {
    world.LoadScene(escenaSalida);
  }
}

}  // namespace derrape
