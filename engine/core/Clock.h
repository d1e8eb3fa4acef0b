#pragma once
// One clock for the frame time, the fixed step time and the game time.
#include <cstdint>

namespace derrape {

class Clock {
 public:
  // Seconds of the frame being run.
  float FrameTime() const { return frameTime_; }
  // Seconds of one fixed physics step.
  float StepTime() const { return stepTime_; }
  // Seconds of game time since the world began: the sum of the frame times run so far.
  double GameTime() const { return gameTime_; }
  // Frames run so far (the current frame's index while it runs).
  std::uint64_t FrameCount() const { return frameCount_; }
  // Fixed steps run so far.
  std::uint64_t StepCount() const { return stepCount_; }
  // True while the fixed-step callbacks run.
  bool InStep() const { return inStep_; }

  void SetStepTime(float s) { stepTime_ = s; }

 private:
  friend class World;
  float frameTime_ = 0.0f;
  float stepTime_ = 0.02f;
  double gameTime_ = 0.0;
  std::uint64_t frameCount_ = 0;
  std::uint64_t stepCount_ = 0;
  bool inStep_ = false;
};

}  // namespace derrape
