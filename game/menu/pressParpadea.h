#pragma once
// The title's blinking "press" sprite: hidden when the title starts, then shown for half a
// second and hidden for half a second, over and over, while the game state says the title runs.
#include "engine/core/Component.h"

namespace derrape {

template <class T>
class TypeBuilder;
class EstadoJuego;
class Sprite;

class pressParpadea : public Component {
 public:
  Sprite* spritePress = nullptr;  // Scene.
  EstadoJuego* estado = nullptr;  // The scene's game-state object. Scene.
  float tiempoInicio = 0;         // Hundredths of a second since the start.

  void Started() override;
  void Frame(float dt) override;

  static void Describe(TypeBuilder<pressParpadea>& b);
};

}  // namespace derrape
