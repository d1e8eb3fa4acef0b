#pragma once
// One press of the pointer (the left mouse button or a finger) that begins inside a box of
// window pixels: it begins on the frame the button or finger goes down inside the box and ends
// on the frame it lets go, wherever the pointer is by then.
#include "engine/core/Math.h"

namespace derrape {

class Input;
class Sprite;
class World;

class Pulsador {
 public:
  enum class Paso { kNada, kEmpieza, kTermina };

  // What this frame did to the press; `topLeft` and `size` are the box in window pixels.
  Paso Seguir(const Input& in, Vec2 topLeft, Vec2 size);
  bool Apretado() const { return apretado_; }

 private:
  bool apretado_ = false;
  int dedo_ = -1;  // The finger holding it; -1: the mouse.
};

// The sprite's box in window pixels, as the main camera shows it on the screen the app
// reports; false with no main camera or nothing to show.
bool CajaSprite(World& world, const Sprite& sprite, Vec2& topLeft, Vec2& size);

}  // namespace derrape
