#pragma once
// The game's debug log: plain lines, kept for the run report and echoed to stderr when asked.
#include <string>
#include <vector>

namespace derrape {

class Log {
 public:
  void Write(std::string line);
  const std::vector<std::string>& Lines() const { return lines_; }
  void SetEcho(bool echo) { echo_ = echo; }
  // Lines beyond this are counted but not kept, so a long run cannot grow without bound.
  static constexpr std::size_t kMaxKept = 10000;
  std::size_t Dropped() const { return dropped_; }
  // Forgets every line and the count of dropped ones, for a world that serves another run.
  void Clear() {
    lines_.clear();
    dropped_ = 0;
  }

 private:
  std::vector<std::string> lines_;
  std::size_t dropped_ = 0;
  bool echo_ = false;
};

}  // namespace derrape
