#pragma once
// A sprite overlay carried onto the UI. The canvases are drawn after every camera, so a black
// sprite that fades a screen darkens its sprites but not its UI images and texts; this UI image,
// last on its canvas, takes the overlay's colour and visibility after every frame's fading step,
// so the fade covers the canvas too.
#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class Sprite;
class UiImage;

class CapaInterfaz : public Component {
 public:
  Sprite* capa = nullptr;  // The sprite overlay followed. Scene.

  void Started() override;
  void LateFrame(float dt) override;

  static void Describe(TypeBuilder<CapaInterfaz>& b);

 private:
  UiImage* imagen_ = nullptr;  // This object's image.
  OnceReport avisos_;
};

}  // namespace derrape
