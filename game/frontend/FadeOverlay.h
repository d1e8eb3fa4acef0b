#pragma once
// The steps the scene faders share exactly: the black overlay's alpha and visibility, the start
// of a fade-out and its step, which leaves the scene (or quits) once the screen is black.
#include <string>
#include <string_view>

namespace derrape {

class UiImage;
class World;

// Black at `alpha`, drawn clamped to 0..1 (the fader's timer runs below 0 during a delay).
// A missing overlay is left to the caller to report.
void SetOverlayAlpha(UiImage* overlay, float alpha);
// Switches the overlay image on or off.
void ShowOverlay(UiImage* overlay, bool on);

// The pause layer: the overlay on at 75 % black; and off again.
void LayPauseLayer(UiImage* overlay);
void LiftPauseLayer(UiImage* overlay);

// Starts a fade-out from a transparent overlay with the timer at `desde`.
void StartFadeOut(UiImage* overlay, bool& fadeOut, std::string& escenaSalida, float& fadeTiempo,
                  std::string_view pEscenaSalida, float desde);

// One frame of a running fade-out: darkens by `dt` × `velocidad`; at alpha 1 the fade-out ends,
// and an empty `escenaSalida` quits while any other name loads that scene.
void FadeOutStep(World& world, UiImage* overlay, float dt, float velocidad, float& fadeTiempo,
                 bool& fadeOut, const std::string& escenaSalida);

}  // namespace derrape
