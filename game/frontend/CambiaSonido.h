#pragma once
// The sound option's icon on its button: `sonidosi` while sound is on, `sonidono` while off.
// Whoever toggles the option calls Cambia() afterwards to refresh it.
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class EstadoJuego;
class UiImage;

class CambiaSonido : public Component {
 public:
  const Picture* sonidosi = nullptr;
  const Picture* sonidono = nullptr;
  EstadoJuego* estadoJuego = nullptr;
  UiImage* image = nullptr;  // The button's own image.

  // Finds the image and the game state and shows the icon.
  void Started() override;
  void Cambia();

  static void Describe(TypeBuilder<CambiaSonido>& b);

 private:
  OnceReport avisos_;
};

}  // namespace derrape
