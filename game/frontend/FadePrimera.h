#pragma once
// The fader of the first scene: fades the title in, keeps it on screen for a fixed time (20 s
// at the default speed) and then fades out to "Menu" by itself.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class UiImage;

class FadePrimera : public Component {
 public:
  UiImage* fade = nullptr;
  float velocidadFade = 0.5f;  // Kept as the scene sets it.
  bool fadeIn = true;
  bool fadeOut = false;
  float fadeTiempo = 1000;
  float fadeTiempo2 = 1000;  // Display time left, in the same units as the alpha.
  std::string escenaSalida;

  void Started() override;
  void Frame(float dt) override;

  void Entrada();
  // As Fade's, but the fade-out always starts at once: `espera` is ignored.
  void Salida(std::string_view pEscenaSalida, float espera);
  void PonerCapa();
  void QuitarCapa();

  static void Describe(TypeBuilder<FadePrimera>& b);

 private:
  OnceReport avisos_;
};

}  // namespace derrape
