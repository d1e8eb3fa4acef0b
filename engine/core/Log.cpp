#include "engine/core/Log.h"

#include <cstdio>

namespace derrape {

void Log::Write(std::string line) {
  if (echo_) std::fprintf(stderr, "%s\n", line.c_str());
  if (lines_.size() >= kMaxKept) {
    ++dropped_;
    return;
  }
  lines_.push_back(std::move(line));
}

}  // namespace derrape
