#pragma once
// Sound recipes: short descriptions of a clip as layers of oscillators and noise, turned into
// samples by our own synthesiser. Recipes are data (content/sounds/recipes.json), so a sound is
// tuned by editing numbers, and the same recipe always gives the same samples.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/ClipData.h"

namespace derrape {

enum class Wave { kSine, kSquare, kSaw, kNoise };

// One voice of a recipe. Times are seconds, frequencies hertz.
struct RecipeLayer {
  Wave wave = Wave::kSine;
  // Glides geometrically from start to end over the layer. For noise this is how often a new
  // random value is drawn (lower sounds darker and rumblier); 0 draws one every sample.
  float freqStart = 440.0f;
  float freqEnd = 440.0f;
  float gain = 0.5f;
  float start = 0.0f;     // Offset into the clip.
  float duration = 0.0f;  // 0: until the end of the clip.
  // Amplitude envelope: rise to 1, fall to `sustain`, hold, fall to 0 over the last `release`.
  float attack = 0.0f;
  float decay = 0.0f;
  float sustain = 1.0f;
  float release = 0.0f;
  // Vibrato: the pitch swings `vibratoDepth` semitones each way, `vibratoRate` times a second.
  float vibratoRate = 0.0f;
  float vibratoDepth = 0.0f;
  // Two-pole filters; 0 leaves the layer unfiltered.
  float lowpass = 0.0f;
  float highpass = 0.0f;
  std::uint32_t seed = 1;  // Noise only.
};

struct Recipe {
  std::string name{};
  float duration = 0.0f;  // 0: until the last layer ends.
  // A looping clip wraps seamlessly: layers that span the whole clip are made periodic (tones
  // get a whole number of cycles, noise is crossfaded into its own start) and anything that
  // runs past the end continues at the start.
  bool loop = false;
  float gain = 1.0f;
  std::vector<RecipeLayer> layers{};
};

// Limits that keep a bad or hostile recipe file from asking for unbounded work.
inline constexpr float kMaxRecipeSeconds = 20.0f;
inline constexpr std::size_t kMaxRecipeLayers = 64;

// Parses a recipe file: `{"recipes": {"name": {"duration", "loop", "gain", "layers": [...]}}}`.
// A layer is `{"wave": "sine"|"square"|"saw"|"noise", "freq": f or [start, end], "gain",
// "start", "duration", "attack", "decay", "sustain", "release", "vibrato": {"rate", "depth"},
// "lowpass", "highpass", "seed"}`. Bad recipes are skipped with a message naming the recipe and
// the field; the good ones are returned in name order.
std::vector<Recipe> ParseRecipes(std::string_view text, std::vector<std::string>& errors,
                                 std::string_view source = "recipes");
// Reads and parses a recipe file; an unreadable file is one error.
std::vector<Recipe> LoadRecipes(const std::string& path, std::vector<std::string>& errors);

// The synthesiser's version: raise it with any change that makes MakeClip give other samples
// for the same recipe, so that clips cached on disk by the older one are made again.
inline constexpr std::uint32_t kSynthVersion = 1;

// Synthesises a recipe at kClipSampleRate. Deterministic; never fails (out-of-range numbers are
// clamped), so recipes built in code need no parsing.
ClipData MakeClip(const Recipe& recipe);
// How many samples MakeClip(recipe) gives, without making them.
std::size_t ClipSampleCount(const Recipe& recipe);

}  // namespace derrape
