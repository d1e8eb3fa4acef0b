#pragma once
// Helpers shared by the input tests: frames driven by hand, and scripts from JSON text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace derrape::testing {

// Runs an Input frame by frame, the way the world does, so queries see one frame at a time.
class FrameDriver {
 public:
  explicit FrameDriver(Input& input) : input_(input) {}
  // Ends the current frame (if one is open) and begins the next.
  void Next() {
    if (open_) {
      input_.EndFrame();
      ++frame_;
    }
    input_.BeginFrame(frame_);
    open_ = true;
  }

 private:
  Input& input_;
  std::uint64_t frame_ = 0;
  bool open_ = false;
};

inline std::vector<InputEvent> Script(const std::string& json) {
  InputScriptParse parsed = ParseInputScript(json, "test script");
  EXPECT_TRUE(parsed.Ok()) << parsed.error;
  return parsed.events;
}

}  // namespace derrape::testing
