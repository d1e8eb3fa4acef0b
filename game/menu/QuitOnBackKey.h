#pragma once
// Quits the game at once, with no fade, on the frame Escape (a phone's back key) goes down.
#include "engine/core/Component.h"

namespace derrape {

template <class T>
class TypeBuilder;

class QuitOnBackKey : public Component {
 public:
  void Frame(float dt) override;
  static void Describe(TypeBuilder<QuitOnBackKey>&) {}
};

}  // namespace derrape
