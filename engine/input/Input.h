#pragma once
// Named virtual axes and buttons, and the direct input (keys, mouse, pads, touches, platform).
#include <cstdint>

namespace derrape {

class Input {
 public:
  // Applies the events due on this frame (scripted or from devices).
  void BeginFrame(std::uint64_t frame);
  // Forgets this frame's presses and releases.
  void EndFrame();
};

}  // namespace derrape
