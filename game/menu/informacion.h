#pragma once
// The description of a menu button for keys and pads: while its object is the selected one, the
// screen's shared text `texto2` shows `txtinformacion`; when the selection leaves it, both
// shared texts are emptied.
#include <string>

#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class UiText;

class informacion : public Component {
 public:
  UiText* texto = nullptr;
  UiText* texto2 = nullptr;
  std::string txtinformacion;

  // Listens to the scene's UiSelection.
  void Started() override;
  // What a change of the selection does; `seleccionado` is the new selected object or null.
  void Seleccion(const Object* seleccionado);

  static void Describe(TypeBuilder<informacion>& b);

 private:
  bool elegido_ = false;  // This object was the selected one.
  OnceReport avisos_;
};

}  // namespace derrape
