#pragma once
// The result of the race just run, on the menu's return screen: the game state's two messages
// (what the race's end left there) on the text of this object, when the menu starts.
#include "engine/core/Component.h"

namespace derrape {

template <class T>
class TypeBuilder;

class MensajeCarrera : public Component {
 public:
  void Started() override;
  static void Describe(TypeBuilder<MensajeCarrera>&) {}
};

}  // namespace derrape
