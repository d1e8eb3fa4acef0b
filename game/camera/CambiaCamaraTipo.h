#pragma once
// The camera type option button: shows top-down, tilted or chase and cycles the game state's
// camaraTipo. The car calls Cambia() on "Camera" and then re-applies the options.
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class EstadoJuego;
class UiImage;

class CambiaCamaraTipo : public Component {
 public:
  const Picture* camara0 = nullptr;
  const Picture* camara1 = nullptr;
  const Picture* camara2 = nullptr;
  EstadoJuego* estadoJuego = nullptr;
  UiImage* image = nullptr;  // The button's own image.

  // Finds the image and the game state and shows the option's icon.
  void Started() override;
  // 0 -> 1 -> 2 -> 0 with its icon; any other value is left as it is.
  void Cambia();

  static void Describe(TypeBuilder<CambiaCamaraTipo>& b);

 private:
  OnceReport avisos_;
};

}  // namespace derrape
