#pragma once
// The ball's knock: every collision of the ball, whatever it hits, plays the ball's sound from
// the start.
#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class Sound;

class ColisionPelota : public Component {
 public:
  Sound* sound = nullptr;  // The sound source on the ball, kept when it starts.

  void Started() override;
  void CollisionEnter(const Collision& collision) override;

  static void Describe(TypeBuilder<ColisionPelota>& b);

 private:
  OnceReport avisos_;
};

}  // namespace derrape
