#pragma once
// The order in which sound sources started their clips: the frame, the game time, the source's
// object path and the clip, for the run report. Only the last kKept starts are kept (a ring
// whose entries keep their text buffers, so a steady race adds no allocations); the rest are
// counted.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace derrape {

class Object;

// `frame` counts from 1: the first frame run is frame 1.
struct SoundStart {
  std::uint64_t frame = 0;
  double gameTime = 0.0;
  std::string path;
  std::string clip;
};

class SoundStarts {
 public:
  static constexpr std::size_t kKept = 256;

  void Add(std::uint64_t frame, double gameTime, const Object& source, const std::string& clip);
  // The kept starts, oldest first.
  std::vector<const SoundStart*> InOrder() const;
  // Every start since the world began, kept or not.
  std::uint64_t Total() const { return total_; }

 private:
  std::vector<SoundStart> ring_;
  std::size_t head_ = 0;  // The oldest entry once the ring is full.
  std::uint64_t total_ = 0;
};

}  // namespace derrape
