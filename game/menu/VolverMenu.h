#pragma once
// The back key of the menu: "Cancel" (Escape, Backspace, the pads' B), a phone's back key or
// the pad's Back steps back from the screen shown to the one `atras` names for it; where it
// names none (-1, the opening screen) the game quits behind the menu's fade. It sits next to
// the UIManager. While the controls screen waits for a press, the keys are its own; while a
// panel is shown over the screen (PanelEncima), the back key closes the panel and goes no
// further.
#include <vector>

#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class PanelEncima;
class PantallaControles;
class UIManager;

class VolverMenu : public Component {
 public:
  std::vector<int> atras;  // Per screen: the screen it goes back to, -1 to quit.

  void Started() override;
  void Frame(float dt) override;

  static void Describe(TypeBuilder<VolverMenu>& b);

 private:
  bool Pulsada() const;
  UIManager* manager_ = nullptr;
  PantallaControles* controles_ = nullptr;  // The scene's, if it has one.
  PanelEncima* panel_ = nullptr;            // The scene's, if it has one.
  OnceReport avisos_;
};

}  // namespace derrape
