#pragma once
// A sound clip in memory: mono 16-bit samples at a fixed rate, known by name.
#include <cstdint>
#include <string>
#include <vector>

namespace derrape {

// The rate every synthesised clip uses; clips read from files keep their own.
inline constexpr int kClipSampleRate = 44100;

struct ClipData {
  std::string name{};
  int sampleRate = kClipSampleRate;
  std::vector<std::int16_t> samples{};

  // Length in seconds at normal pitch; 0 for an empty clip.
  double Seconds() const {
    return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
  }
  bool Empty() const { return samples.empty(); }
};

}  // namespace derrape
