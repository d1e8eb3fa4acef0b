#pragma once
// A fixed top-down follow, smoothed in the physics step; the camera type option plays no part
// (the offsets are carried, unused, as by the rest of the family).
#include "game/camera/TargetFollower.h"

namespace derrape {

class CameraFollow2 : public TargetFollower {
 public:
  // Finds the game state and puts a distance option outside 0..2 back to 1.
  void Started() override;
  // Moves towards the point above the target by step time × 1000, at most the whole way.
  void Step(float dt) override;
  // Stands above the target at once.
  void Actualiza();
};

}  // namespace derrape
