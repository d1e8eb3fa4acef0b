#pragma once
// The scene fader of the menu, the message scene and every race: a full-screen black overlay
// that fades in when the scene opens and fades out before the next scene loads. In a race it
// sits on the main camera, where the cars, the HUD and the pause menu reach it; it also lays
// the 75 % dark pause layer. Callers test `fadeOut` before `Salida`, so only one exit runs.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class UiImage;

class Fade : public Component {
 public:
  UiImage* fade = nullptr;
  float velocidadFade = 0.5f;  // Alpha per second; 1.5 once started, callers may change it.
  bool fadeIn = true;
  bool fadeOut = false;
  float fadeTiempo = 1;      // The overlay's alpha; below 0 while an exit delay runs.
  std::string escenaSalida;  // Loaded when the fade-out ends; empty quits.

  void Started() override;
  // The fade-in step, then the fade-out step.
  void Frame(float dt) override;

  void Entrada();
  // Fades out after `espera` alpha units (espera / velocidadFade seconds), then loads
  // `pEscenaSalida`, or quits when it is empty.
  void Salida(std::string_view pEscenaSalida, float espera);
  void PonerCapa();
  void QuitarCapa();

  static void Describe(TypeBuilder<Fade>& b);

 private:
  OnceReport avisos_;
};

// The Fade on the main camera, or null (reported through `avisos` under `key` by `who`).
Fade* MainCameraFade(const Component& who, const char* type, OnceReport& avisos, unsigned key);

}  // namespace derrape
