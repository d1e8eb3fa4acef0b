#pragma once
// What the loop asks of the input it is wired with (engine/input/Input): the frame's events
// applied before anything of the frame runs, its presses and releases forgotten after it.
#include <cstdint>

namespace derrape {

class LoopInput {
 public:
  virtual ~LoopInput() = default;

  virtual void BeginFrame(std::uint64_t frame) = 0;
  virtual void EndFrame() = 0;
};

}  // namespace derrape
