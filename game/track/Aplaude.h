#pragma once
// A spectator at the track side: claps by swapping between two pictures every `delay` seconds
// (the first swap after `timer`), and, with `seguirMirada`, turns each frame so that its local
// +y points at `Mirar`. It does not turn in the frame in which it swaps.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class Sprite;
struct Picture;

class Aplaude : public Component {
 public:
  const Picture* spr1 = nullptr;
  const Picture* spr2 = nullptr;
  Object* Mirar = nullptr;  // What to watch (a car); may be unset.
  float timer = 1;          // Seconds until the next swap.
  float delay = 0.5f;       // Seconds between swaps.
  bool seguirMirada = false;

  void Started() override;
  void Frame(float dt) override;

  static void Describe(TypeBuilder<Aplaude>& b);

 private:
  // A picture that is neither spr1 nor spr2 is never swapped; the timer stays run out.
  bool Cambiar();
  // Turns towards `Mirar` (set), unless nothing moved since the last turn.
  void Girar();

  Sprite* sprite_ = nullptr;  // The spectator's own picture.
  // The last turn: where the watched object was from here, and the pose's stamp after it.
  bool girado_ = false;
  Vec3 ultimaMirada_{0, 0, 0};
  std::uint64_t sello_ = 0;
  OnceReport avisos_;
};

}  // namespace derrape
