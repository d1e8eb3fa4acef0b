#pragma once
// Where a start's time goes: with DERRAPE_START_TIMES set, each step of the start (the world
// made, the first scene built, the window, the sound, the first frame...) is stamped, and the
// steps go to stderr, milliseconds from the first stamp and since the step before, once the
// first frame is on the screen. Unset, stamping costs one test.
#include <chrono>
#include <string>
#include <vector>

namespace derrape {

class StartTimes {
 public:
  // On when the environment variable DERRAPE_START_TIMES is set and not empty.
  StartTimes();
  explicit StartTimes(bool on);

  bool On() const { return on_; }
  // Ends the step called `what` now (nothing once reported).
  void Mark(const char* what);
  // The steps so far, one line each ("start: what  12.3 ms  (+4.5)"), empty when off.
  std::string Lines() const;
  // Writes Lines() to stderr once; later calls do nothing.
  void Report();

 private:
  using Clock = std::chrono::steady_clock;
  struct Step {
    const char* what;
    Clock::time_point at;
  };
  bool on_ = false;
  bool reported_ = false;
  Clock::time_point begun_;
  std::vector<Step> steps_;
};

}  // namespace derrape
