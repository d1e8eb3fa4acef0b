#pragma once
// A UI image that shifts by (10, 10) canvas pixels while the pointer holds it and goes back to
// `posVisible` when let go: a pressed look for image buttons.
#include "engine/core/Component.h"
#include "game/OnceReport.h"
#include "game/menu/Pulsador.h"

namespace derrape {

template <class T>
class TypeBuilder;
class UiImage;

class GUIBoton : public Component {
 public:
  UiImage* spriteBoton = nullptr;  // The image on this object.
  Vec3 posVisible{0, 0, 0};        // Its rest position. Scene.

  static constexpr float kHundido = 10;

  void Started() override;
  void Frame(float dt) override;
  // After the screen's mover has placed the image: keep the pressed offset.
  void LateFrame(float dt) override;

  void CambiarVisibilidasd(bool pVisible);

  static void Describe(TypeBuilder<GUIBoton>& b);

 private:
  void Colocar(bool hundido);
  Pulsador pulsador_;
  OnceReport avisos_;
};

}  // namespace derrape
