// The synthesiser behind MakeClip: oscillators, seeded noise, envelopes and filters.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/audio/ClipRecipes.h"

namespace derrape {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kRate = kClipSampleRate;
// Every one-shot layer fades in and out over at least this many samples (2 ms), so no note
// starts or stops with a click even when its recipe asks for a zero attack.
constexpr std::size_t kDeclick = 88;
// How long a looping noise layer's tail is crossfaded into its start.
constexpr double kLoopCrossfadeSeconds = 0.05;

// xorshift32 with a scrambled seed: small seeds still give unrelated streams.
class NoiseSource {
 public:
  explicit NoiseSource(std::uint32_t seed) : state_(seed * 0x9E3779B9u + 0x7F4A7C15u) {
    if (state_ == 0) state_ = 1;
  }
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
  }

 private:
  std::uint32_t state_;
};

// Two cascaded one-pole sections: a gentle 12 dB per octave slope.
class Filter {
 public:
  Filter(float lowpass, float highpass)
      : lowA_(Coefficient(lowpass)), highA_(Coefficient(highpass)) {}
  float Run(float x) {
    if (lowA_ > 0) {
      low1_ += lowA_ * (x - low1_);
      low2_ += lowA_ * (low1_ - low2_);
      x = low2_;
    }
    if (highA_ > 0) {
      high1_ += highA_ * (x - high1_);
      const float once = x - high1_;
      high2_ += highA_ * (once - high2_);
      x = once - high2_;
    }
    return x;
  }

 private:
  static float Coefficient(float cutoff) {
    if (!(cutoff > 0)) return 0;
    return static_cast<float>(1.0 -
                              std::exp(-kTwoPi * std::min<double>(cutoff, kRate / 2) / kRate));
  }
  float lowA_, highA_;
  float low1_ = 0, low2_ = 0, high1_ = 0, high2_ = 0;
};

// Removes the step of a naive wave at a discontinuity (polyBLEP), which keeps high notes from
// aliasing into harsh noise.
double Blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double Frac(double x) { return x - std::floor(x); }

// Every wave starts at zero, so a layer begins without a jump.
double Oscillator(Wave wave, double phase, double dt) {
  switch (wave) {
    case Wave::kSine:
      return std::sin(kTwoPi * phase);
    case Wave::kSquare: {
      const double half = Frac(phase + 0.5);
      return (phase < 0.5 ? 1.0 : -1.0) + Blep(phase, dt) - Blep(half, dt);
    }
    case Wave::kSaw: {
      const double shifted = Frac(phase + 0.5);
      return 2.0 * shifted - 1.0 - Blep(shifted, dt);
    }
    case Wave::kNoise:
      break;
  }
  return 0.0;
}

float Finite(float v, float fallback, float lo, float hi) {
  return std::isfinite(v) ? std::clamp(v, lo, hi) : fallback;
}

RecipeLayer Clamped(RecipeLayer l) {
  const float top =
      l.wave == Wave::kNoise ? static_cast<float>(kRate) : static_cast<float>(kRate / 2);
  l.freqStart = Finite(l.freqStart, 440, 0, top);
  l.freqEnd = Finite(l.freqEnd, l.freqStart, 0, top);
  l.gain = Finite(l.gain, 0, 0, 4);
  l.start = Finite(l.start, 0, 0, kMaxRecipeSeconds);
  l.duration = Finite(l.duration, 0, 0, kMaxRecipeSeconds);
  l.attack = Finite(l.attack, 0, 0, kMaxRecipeSeconds);
  l.decay = Finite(l.decay, 0, 0, kMaxRecipeSeconds);
  l.sustain = Finite(l.sustain, 1, 0, 1);
  l.release = Finite(l.release, 0, 0, kMaxRecipeSeconds);
  l.vibratoRate = Finite(l.vibratoRate, 0, 0, 50);
  l.vibratoDepth = Finite(l.vibratoDepth, 0, 0, 12);
  l.lowpass = Finite(l.lowpass, 0, 0, static_cast<float>(kRate / 2));
  l.highpass = Finite(l.highpass, 0, 0, static_cast<float>(kRate / 2));
  return l;
}

std::size_t Samples(double seconds) {
  return static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * kRate));
}

// Amplitude at sample j of a layer `len` samples long.
double Envelope(const RecipeLayer& l, std::size_t j, std::size_t len) {
  const double t = j / kRate;
  const double end = len / kRate;
  double a = l.sustain;
  if (t < l.attack) {
    a = t / l.attack;
  } else if (t < l.attack + l.decay) {
    a = 1.0 - (1.0 - l.sustain) * (t - l.attack) / l.decay;
  }
  if (l.release > 0 && t > end - l.release) a *= std::max(0.0, (end - t) / l.release);
  const std::size_t fade = std::max<std::size_t>(1, std::min(kDeclick, len / 2));
  const std::size_t fromEnd = len - 1 - j;
  if (j < fade) a *= static_cast<double>(j) / fade;
  if (fromEnd < fade) a *= static_cast<double>(fromEnd) / fade;
  return a;
}

// The vibrato's pitch factor at each sample, kept for the clip being made: the notes of a tune
// swing alike, so each rate and depth is worked out once (the same numbers for every note).
class Vibratos {
 public:
  // The factors for samples 0..count-1 at least.
  const std::vector<double>& Factors(double rate, float depth, std::size_t count) {
    auto it = std::find_if(tables_.begin(), tables_.end(),
                           [&](const Table& t) { return t.rate == rate && t.depth == depth; });
    if (it == tables_.end()) it = tables_.insert(tables_.end(), Table{rate, depth, {}});
    std::vector<double>& f = it->factors;
    for (std::size_t j = f.size(); j < count; ++j)
      f.push_back(std::exp2(depth / 12.0 * std::sin(kTwoPi * rate * (j / kRate))));
    return f;
  }

 private:
  struct Table {
    double rate;
    float depth;
    std::vector<double> factors;
  };
  std::deque<Table> tables_;  // A deque: a table stays put while others are added.
};

// The layer's frequency at sample j (j below `count`): the glide position repeats every `len`
// samples for a layer that loops on its own.
class Pitch {
 public:
  Pitch(const RecipeLayer& l, std::size_t len, std::size_t count, bool periodic, Vibratos& vibratos)
      : l_(l), len_(std::max<std::size_t>(1, len)), periodic_(periodic), vibRate_(l.vibratoRate) {
    const bool geometric = l.freqStart > 0 && l.freqEnd > 0;
    ratio_ = geometric ? std::log(static_cast<double>(l.freqEnd) / l.freqStart) : 0.0;
    geometric_ = geometric;
    if (periodic_) {
      // A whole number of vibrato swings and of cycles per loop: the wave lines up with itself.
      const double loopSeconds = len_ / kRate;
      if (vibRate_ > 0) vibRate_ = std::max(1.0, std::round(vibRate_ * loopSeconds)) / loopSeconds;
    }
    if (vibRate_ > 0 && l_.vibratoDepth > 0)
      vibrato_ = &vibratos.Factors(vibRate_, l_.vibratoDepth, std::max(count, len_));
    if (periodic_) {
      double cycles = 0;
      for (std::size_t j = 0; j < len_; ++j) cycles += At(j) / kRate;
      if (cycles > 0) scale_ = std::max(1.0, std::round(cycles)) / cycles;
    }
  }
  double At(std::size_t j) const {
    const std::size_t k = periodic_ ? j % len_ : std::min(j, len_ - 1);
    const double pos = static_cast<double>(k) / len_;
    // A held note (no glide) is its start frequency throughout: exp(0) is exactly 1, so the
    // exponential is only worked out for a glide.
    double f = !geometric_     ? l_.freqStart + (l_.freqEnd - l_.freqStart) * pos
               : ratio_ == 0.0 ? static_cast<double>(l_.freqStart)
                               : l_.freqStart * std::exp(ratio_ * pos);
    if (vibrato_) f *= (*vibrato_)[j];
    return f * scale_;
  }

 private:
  const RecipeLayer& l_;
  std::size_t len_;
  bool periodic_;
  double vibRate_;
  double ratio_ = 0;
  bool geometric_ = false;
  double scale_ = 1.0;
  const std::vector<double>* vibrato_ = nullptr;
};

// `count` samples of the raw layer (wave, filter, gain; no envelope).
std::vector<float> Render(const RecipeLayer& l, std::size_t len, std::size_t count, bool periodic,
                          Vibratos& vibratos) {
  std::vector<float> out(count);
  const Pitch pitch(l, len, count, periodic, vibratos);
  Filter filter(l.lowpass, l.highpass);
  NoiseSource noise(l.seed);
  double phase = 0;
  float held = noise.Next();
  float next = noise.Next();
  for (std::size_t j = 0; j < count; ++j) {
    const double dt = std::min(pitch.At(j) / kRate, 1.0);
    double v = 0;
    if (l.wave == Wave::kNoise) {
      if (dt <= 0 || dt >= 1.0) {
        v = noise.Next();
      } else {
        // Random points `dt` apart, joined by straight lines.
        v = held + (next - held) * phase;
        phase += dt;
        while (phase >= 1.0) {
          phase -= 1.0;
          held = next;
          next = noise.Next();
        }
      }
    } else {
      v = Oscillator(l.wave, phase, dt);
      phase = Frac(phase + dt);
    }
    out[j] = filter.Run(static_cast<float>(v)) * l.gain;
  }
  return out;
}

// A looping clip's full-length layer without an envelope: rendered one extra loop first so the
// filters have settled, then made to continue into its own start.
void AddLoopBed(const RecipeLayer& l, std::size_t n, std::vector<float>& mix, Vibratos& vibratos) {
  const std::size_t fade = std::min(Samples(kLoopCrossfadeSeconds), n / 2);
  const std::vector<float> raw = Render(l, n, 2 * n + fade, true, vibratos);
  for (std::size_t i = 0; i < n; ++i) mix[i] += raw[n + i] * l.sustain;
  if (l.wave != Wave::kNoise) return;  // Tones already have a whole number of cycles.
  // Noise never repeats, so the loop's start fades from the continuation of its end into the
  // fresh start; equal power, as the two stretches are unrelated.
  for (std::size_t i = 0; i < fade; ++i) {
    const double x = (static_cast<double>(i) / fade) * (kTwoPi / 4);
    const double blended = raw[n + i] * std::sin(x) + raw[2 * n + i] * std::cos(x);
    mix[i] += static_cast<float>((blended - raw[n + i]) * l.sustain);
  }
}

// The recipe's layers as they are synthesised, and the clip's length in samples.
std::size_t ClampedLayers(const Recipe& recipe, std::vector<RecipeLayer>& layers) {
  const std::size_t used = std::min(recipe.layers.size(), kMaxRecipeLayers);
  double end = 0;
  for (std::size_t i = 0; i < used; ++i) {
    layers.push_back(Clamped(recipe.layers[i]));
    end = std::max(end, static_cast<double>(layers.back().start) + layers.back().duration);
  }
  const double wanted =
      std::isfinite(recipe.duration) && recipe.duration > 0 ? recipe.duration : end;
  return Samples(std::min<double>(wanted, kMaxRecipeSeconds));
}

}  // namespace

std::size_t ClipSampleCount(const Recipe& recipe) {
  std::vector<RecipeLayer> layers;
  return ClampedLayers(recipe, layers);
}

ClipData MakeClip(const Recipe& recipe) {
  ClipData clip;
  clip.name = recipe.name;
  clip.sampleRate = kClipSampleRate;
  std::vector<RecipeLayer> layers;
  const std::size_t n = ClampedLayers(recipe, layers);
  if (n == 0) return clip;

  std::vector<float> mix(n, 0.0f);
  Vibratos vibratos;
  for (const RecipeLayer& l : layers) {
    const std::size_t at = Samples(l.start);
    if (at >= n) continue;
    const std::size_t len = l.duration > 0 ? std::max<std::size_t>(1, Samples(l.duration)) : n - at;
    const bool flat = l.attack == 0 && l.decay == 0 && l.release == 0;
    if (recipe.loop && at == 0 && len >= n && flat) {
      AddLoopBed(l, n, mix, vibratos);
      continue;
    }
    const std::vector<float> raw = Render(l, len, len, false, vibratos);
    for (std::size_t j = 0; j < len; ++j) {
      std::size_t k = at + j;
      if (k >= n) {
        if (!recipe.loop) break;
        k %= n;
      }
      mix[k] += static_cast<float>(raw[j] * Envelope(l, j, len));
    }
  }

  const float gain = std::isfinite(recipe.gain) ? std::clamp(recipe.gain, 0.0f, 4.0f) : 1.0f;
  float peak = 0;
  for (float& s : mix) {
    s *= gain;
    peak = std::max(peak, std::abs(s));
  }
  // Too loud is scaled down as a whole rather than clipped.
  const float scale = peak > 1.0f ? 1.0f / peak : 1.0f;
  clip.samples.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    const long v = std::lround(mix[i] * scale * 32767.0f);
    clip.samples[i] = static_cast<std::int16_t>(std::clamp<long>(v, -32767, 32767));
  }
  return clip;
}

}  // namespace derrape
