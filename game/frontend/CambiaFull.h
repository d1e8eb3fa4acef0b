#pragma once
// The full-screen option's icon on its button, showing what a click switches to: `window`
// while the game is full screen, `full` while it is windowed. Whoever switches the mode calls
// Cambia() afterwards to refresh it.
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class UiImage;

class CambiaFull : public Component {
 public:
  const Picture* full = nullptr;
  const Picture* window = nullptr;
  UiImage* image = nullptr;  // The button's own image.

  // Finds the image and shows the icon.
  void Started() override;
  // The application reports the new mode at once, so the icon follows the same rule as at
  // the start (a backend that reported the old mode until the next frame would need the
  // opposite one).
  void Cambia();

  static void Describe(TypeBuilder<CambiaFull>& b);

 private:
  OnceReport avisos_;
};

}  // namespace derrape
