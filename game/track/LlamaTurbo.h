#pragma once
// The turbo flame's flicker: its sprite turns saturated red on odd and white on even hundredths
// of a second since it started, so in practice it changes at random from frame to frame. It
// does not look at the pause state.
#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class Sprite;

class LlamaTurbo : public Component {
 public:
  // Channels where 1 is full intensity: both show saturated.
  static constexpr Color kRojo{100, 0, 0, 255};
  static constexpr Color kBlanco{255, 255, 255, 255};

  Sprite* spr = nullptr;  // The first sprite on the flame object or, failing that, above it.
  float segundos = 0;     // Hundredths of a second since start.

  void Started() override;
  void Frame(float dt) override;

  static void Describe(TypeBuilder<LlamaTurbo>& b);

 private:
  OnceReport avisos_;
};

}  // namespace derrape
