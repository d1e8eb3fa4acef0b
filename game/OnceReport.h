#pragma once
// Tells the log about a missing collaborator once per kind of problem, so a scene that lacks
// something names the object, the component and what is missing without flooding the log
// every step.
#include <cstdint>
#include <string_view>

namespace derrape {

class Component;

class OnceReport {
 public:
  // Writes `component on "object path": what` the first time `key` (0 to 63) is reported.
  void Report(const Component& c, std::string_view component, unsigned key, std::string_view what);
  bool Reported(unsigned key) const { return key < 64 && ((done_ >> key) & 1u); }

 private:
  std::uint64_t done_ = 0;
};

}  // namespace derrape
