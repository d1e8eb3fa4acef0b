#pragma once
// When a run writes its screenshots and under which names: the last frame to PATH, or with
// --screenshot-every K every K-th frame to PATH with the frame number before ".png".
#include <string>

namespace derrape {

class ScreenshotPlan {
 public:
  ScreenshotPlan() = default;
  // `frames` is the run's length; `every` 0 writes only its last frame.
  ScreenshotPlan(std::string path, int frames, int every);

  bool Active() const { return !path_.empty(); }
  // Whether the frame numbered `frame` (1 for the first frame run) is written.
  bool Due(int frame) const;
  std::string PathFor(int frame) const;

 private:
  std::string path_;
  int frames_ = 0;
  int every_ = 0;
};

// Makes the folders `path` lies in; "" or the problem.
std::string MakeParentFolders(const std::string& path);

// PATH with "-NNNNN" (the number, five digits or more) before its ".png" (added when missing).
std::string NumberedPath(const std::string& path, int number, int digits = 5);

}  // namespace derrape
