#pragma once
// Which drawing layers at the back of the scene have held still: only sprites, and nothing in
// them changed (place, picture, colour, size, flips, tiling, who is in the layer and in what
// order) for a few drawn frames. Those layers can be drawn once into a picture and copied; the
// first layer with anything else (particles, trails, guides) or with a change ends the run.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/DrawQueue.h"

namespace derrape {

class SettledLayers {
 public:
  // Frames a layer must stay the same before it counts as settled: something that changes
  // every other frame is never worth a redraw of the cached picture.
  static constexpr int kSettleFrames = 4;

  // Takes this frame's items (in drawing order, as DrawQueue gives them) and the layer count.
  void Update(std::span<const DrawItem> items, int layerCount);

  // Items at the front of the list that lie in settled layers; 0 when none.
  std::size_t Count() const { return count_; }
  // Changes whenever anything those items would draw changes, or which items they are.
  std::uint64_t Fingerprint() const { return fingerprint_; }

 private:
  std::vector<std::uint64_t> hashes_;    // This frame's, per layer.
  std::vector<std::uint64_t> previous_;  // Last frame's, per layer.
  std::vector<int> still_;               // Frames each layer has stayed the same.
  std::vector<char> spritesOnly_;
  std::size_t count_ = 0;
  std::uint64_t fingerprint_ = 0;
};

}  // namespace derrape
