#include "apps/derrape/StartTimes.h"

#include <cstdio>
#include <cstdlib>

namespace derrape {

namespace {

bool EnvironmentAsks() {
  const char* value = std::getenv("DERRAPE_START_TIMES");
  return value && *value;
}

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

StartTimes::StartTimes() : StartTimes(EnvironmentAsks()) {}

StartTimes::StartTimes(bool on) : on_(on), begun_(Clock::now()) {}

void StartTimes::Mark(const char* what) {
  // After the report the frames go on: they are not the start.
  if (on_ && !reported_) steps_.push_back({what, Clock::now()});
}

std::string StartTimes::Lines() const {
  std::string out;
  Clock::time_point before = begun_;
  for (const Step& s : steps_) {
    char line[160];
    std::snprintf(line, sizeof line, "start: %-28s %8.1f ms  (+%.1f)\n", s.what,
                  Milliseconds(s.at - begun_), Milliseconds(s.at - before));
    out += line;
    before = s.at;
  }
  return out;
}

void StartTimes::Report() {
  if (!on_ || reported_) return;
  reported_ = true;
  std::fputs(Lines().c_str(), stderr);
}

}  // namespace derrape
