#pragma once
// A panel shown over a menu screen (the options' ABOUT): while it is shown the keys and pads
// are its own. The selection sits on the panel (the keys cannot wander to the buttons under
// it), and once it is gone, by any means, the selection goes back to the button that opened it.
// The back key closes it (through VolverMenu, which then does not step back in the same press);
// Return or the pad's A click it, and a click on the panel closes it. Leaving its screen
// while it is shown closes it too.
#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class Button;
class UiSelection;

class PanelEncima : public Component {
 public:
  Object* panel = nullptr;  // The panel's button; its click hides the panel. Scene.
  Object* boton = nullptr;  // The button that shows it. Scene.

  void Started() override;
  void Frame(float dt) override;

  // The panel is shown now, on the screen shown.
  bool Abierto() const;
  // Closes the shown panel as a click on it does; false when it was not shown.
  bool Cerrar();

  static void Describe(TypeBuilder<PanelEncima>& b);

 private:
  UiSelection* seleccion_ = nullptr;  // The scene's.
  bool abierto_ = false;              // Shown at the last frame.
  OnceReport avisos_;
};

}  // namespace derrape
