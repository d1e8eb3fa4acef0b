#pragma once
// A sprite button of a menu screen: it sinks while pressed and, let go while enabled with
// `Accion` 0, opens menu screen `Estado` through the UIManager on the main camera.
#include "game/menu/BotonSprite.h"

namespace derrape {

class UIManager;

class UIButton : public BotonSprite {
 public:
  UIManager* uim = nullptr;  // On the main camera.

  void Started() override;

  static void Describe(TypeBuilder<UIButton>& b);

 protected:
  void AlSoltar() override;
  const char* Tipo() const override { return "UIButton"; }
};

// A sprite button that only sinks while pressed (its click is bound elsewhere): it never
// switches screens.
class UIButtonCarrera : public BotonSprite {
 public:
  static void Describe(TypeBuilder<UIButtonCarrera>& b);

 protected:
  const char* Tipo() const override { return "UIButtonCarrera"; }
};

}  // namespace derrape
