#pragma once
// A scene loader without a fade, for buttons that name a scene; "Exit" quits the game.
#include <string_view>

#include "engine/core/Component.h"

namespace derrape {

class CargarEscenas : public Component {
 public:
  void CargarEscena(std::string_view escena);
};

}  // namespace derrape
