#pragma once
// Lets the pointer and the keys or pad share one highlight on a button: the pointer coming
// over the button selects it, and the button losing the selection loses its hover highlight,
// so two buttons never look chosen at once.
#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class Button;
class UiSelection;

class HighlightFix : public Component {
 public:
  void Started() override;
  void Frame(float dt) override;

  static void Describe(TypeBuilder<HighlightFix>&) {}

 private:
  Button* boton_ = nullptr;
  UiSelection* seleccion_ = nullptr;
  bool encima_ = false;        // The pointer was over it last frame.
  bool seleccionado_ = false;  // It was the selection last frame.
  OnceReport avisos_;
};

}  // namespace derrape
