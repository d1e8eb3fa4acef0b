#include "engine/audio/RecipeFingerprint.h"

#include <bit>

#include "engine/core/Fnv.h"

namespace derrape {

namespace {

// FNV-1a over whole words.
class Fingerprint {
 public:
  void Add(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) h_ = FnvByte(h_, static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
  }
  void Add(float v) { Add(std::bit_cast<std::uint32_t>(v)); }
  void Add(bool v) { Add(static_cast<std::uint32_t>(v ? 1 : 0)); }
  std::uint64_t Value() const { return h_; }

 private:
  std::uint64_t h_ = kFnvStart;
};

// A field added to a layer must be added to the fingerprint too (and this size with it).
static_assert(sizeof(RecipeLayer) == 4 + 13 * 4 + 4, "every layer field is in the fingerprint");

}  // namespace

std::uint64_t RecipeFingerprint(const Recipe& recipe, std::uint32_t synthVersion) {
  Fingerprint f;
  f.Add(synthVersion);
  f.Add(static_cast<std::uint32_t>(kClipSampleRate));
  f.Add(recipe.duration);
  f.Add(recipe.loop);
  f.Add(recipe.gain);
  f.Add(static_cast<std::uint32_t>(recipe.layers.size()));
  for (const RecipeLayer& l : recipe.layers) {
    f.Add(static_cast<std::uint32_t>(l.wave));
    for (const float v :
         {l.freqStart, l.freqEnd, l.gain, l.start, l.duration, l.attack, l.decay, l.sustain,
          l.release, l.vibratoRate, l.vibratoDepth, l.lowpass, l.highpass})
      f.Add(v);
    f.Add(l.seed);
  }
  return f.Value();
}

}  // namespace derrape
