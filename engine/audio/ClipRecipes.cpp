/*
 * Turns JSON text into checked Recipe values and collects messages for what it rejects.
 * LoadRecipes reads the file, ParseRecipes checks the outer shape, and ReadRecipe and ReadLayer
 * handle each entry. A broken rule throws through Fail and abandons that one recipe, and `where`
 * grows on the way down so a message names the file, recipe and layer. Checks on timing run after
 * all layers are read, because the clip's length may come from them.
 */
#include "engine/audio/ClipRecipes.h"

#include <fmt/format.h>

#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "engine/core/JsonText.h"

namespace derrape {

namespace {

using nlohmann::json;

// Thrown inside one recipe's parse and caught by the loop over recipes, so one bad recipe is
// reported and skipped while the rest load.
struct BadRecipe : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Being marked as not returning lets ReadWave end in a call to it without a return value.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw BadRecipe(where + ": " + what);
}

// A value as it appears in the file, cut short so a huge value cannot flood the message.
std::string Shown(const json& v) {
  std::string s = v.dump();
  // 37 characters and three dots make 40, so a shortened value is as long as the longest one shown
  // whole.
  if (s.size() > 40) s = s.substr(0, 37) + "...";
  return s;
}

// Makes a misspelt field an error; otherwise it would be ignored and its default used unnoticed.
void RejectUnknown(const json& obj, std::initializer_list<const char*> known,
                   const std::string& where) {
  for (const auto& [key, value] : obj.items()) {
    bool found = false;
    for (const char* k : known) found = found || key == k;
    if (!found) Fail(where, fmt::format("unknown field '{}'", key));
  }
}

// Both limits are inclusive. A missing field gives `fallback`, which is not checked against them.
float Number(const json& obj, const std::string& key, float fallback, float lo, float hi,
             const std::string& where) {
  const auto it = obj.find(key);
  if (it == obj.end()) return fallback;
  if (!it->is_number()) Fail(where, fmt::format("'{}' must be a number, got {}", key, Shown(*it)));
  // The range is checked as a double, before narrowing, so a value such as 1e300 is reported and
  // not converted to a float that cannot hold it.
  const double v = it->get<double>();
  if (!std::isfinite(v) || v < lo || v > hi) {
    Fail(where, fmt::format("'{}' must be from {} to {}, got {}", key, lo, hi, Shown(*it)));
  }
  return static_cast<float>(v);
}

Wave ReadWave(const json& layer, const std::string& where) {
  const auto it = layer.find("wave");
  if (it == layer.end()) Fail(where, "'wave' is missing");
  // A value that is not a string falls through to the same error as an unknown wave name.
  if (it->is_string()) {
    const auto& s = it->get_ref<const std::string&>();
    if (s == "sine") return Wave::kSine;
    if (s == "square") return Wave::kSquare;
    if (s == "saw") return Wave::kSaw;
    if (s == "noise") return Wave::kNoise;
  }
  Fail(where, fmt::format("'wave' must be one of sine, square, saw, noise, got {}", Shown(*it)));
}

// "freq": 440 or [start, end].
void ReadFreq(const json& layer, RecipeLayer& out, const std::string& where) {
  // The limits depend on the wave, so ReadLayer must read the wave first. A tone needs a frequency
  // from 1 to 20000; noise may leave it out or give 0, and may go up to the clip sample rate.
  const bool noise = out.wave == Wave::kNoise;
  const float lo = noise ? 0.0f : 1.0f;
  const float hi = noise ? static_cast<float>(kClipSampleRate) : 20000.0f;
  const auto it = layer.find("freq");
  if (it == layer.end()) {
    if (!noise) Fail(where, "'freq' is missing");
    out.freqStart = out.freqEnd = 0.0f;
    return;
  }
  const std::string range = fmt::format("from {} to {}", lo, hi);
  auto one = [&](const json& v) {
    if (!v.is_number())
      Fail(where, fmt::format("'freq' must be a number or [start, end], got {}", Shown(*it)));
    const double f = v.get<double>();
    if (!std::isfinite(f) || f < lo || f > hi) {
      Fail(where, fmt::format("'freq' must be {}, got {}", range, Shown(v)));
    }
    return static_cast<float>(f);
  };
  if (it->is_array()) {
    if (it->size() != 2)
      Fail(where, fmt::format("'freq' as a list must be [start, end], got {}", Shown(*it)));
    out.freqStart = one((*it)[0]);
    out.freqEnd = one((*it)[1]);
  } else {
    // A single number fills both ends: 440 gives 440 to 440, whereas [200, 800] gives 200 to 800.
    out.freqStart = out.freqEnd = one(*it);
  }
}

RecipeLayer ReadLayer(const json& v, const std::string& where) {
  if (!v.is_object()) Fail(where, fmt::format("a layer must be an object, got {}", Shown(v)));
  RejectUnknown(v,
                {"wave", "freq", "gain", "start", "duration", "attack", "decay", "sustain",
                 "release", "vibrato", "lowpass", "highpass", "seed"},
                where);
  RecipeLayer l;
  l.wave = ReadWave(v, where);
  ReadFreq(v, l, where);
  l.gain = Number(v, "gain", l.gain, 0, 4, where);
  l.start = Number(v, "start", 0, 0, kMaxRecipeSeconds, where);
  // A duration of 0, also the default, means the layer runs to the end of the clip; ReadRecipe
  // works out that length for its checks.
  l.duration = Number(v, "duration", 0, 0, kMaxRecipeSeconds, where);
  l.attack = Number(v, "attack", 0, 0, kMaxRecipeSeconds, where);
  l.decay = Number(v, "decay", 0, 0, kMaxRecipeSeconds, where);
  l.sustain = Number(v, "sustain", 1, 0, 1, where);
  l.release = Number(v, "release", 0, 0, kMaxRecipeSeconds, where);
  // The filter limits stop at half the sample rate, 22050, the highest frequency such samples can
  // carry.
  l.lowpass = Number(v, "lowpass", 0, 0, kClipSampleRate / 2.0f, where);
  l.highpass = Number(v, "highpass", 0, 0, kClipSampleRate / 2.0f, where);
  if (const auto it = v.find("vibrato"); it != v.end()) {
    const std::string at = where + " vibrato";
    if (!it->is_object())
      Fail(at, fmt::format("must be {{\"rate\", \"depth\"}}, got {}", Shown(*it)));
    RejectUnknown(*it, {"rate", "depth"}, at);
    // These defaults apply only when a vibrato object is present, so an empty one still gives rate
    // 5 and depth 0.3.
    l.vibratoRate = Number(*it, "rate", 5, 0, 50, at);
    l.vibratoDepth = Number(*it, "depth", 0.3f, 0, 12, at);
  }
  if (const auto it = v.find("seed"); it != v.end()) {
    // A fraction, even 1.0, is not an integer here. An unsigned value too large for int64 turns
    // negative in the conversion and is refused by the first comparison.
    if (!it->is_number_integer() || it->get<std::int64_t>() < 0 ||
        it->get<std::int64_t>() > 0xFFFFFFFFll) {
      Fail(where,
           fmt::format("'seed' must be a whole number from 0 to 4294967295, got {}", Shown(*it)));
    }
    l.seed = static_cast<std::uint32_t>(it->get<std::int64_t>());
  }
  return l;
}

// Compares plain character ranges, so the result does not depend on the locale, and dots, slashes
// and spaces are refused.
bool GoodName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  for (const char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

Recipe ReadRecipe(const std::string& name, const json& v, const std::string& where) {
  // The name becomes a clip name and a file name when clips are written out.
  if (!GoodName(name)) Fail(where, "a recipe name must be 1 to 64 letters, digits, '_' or '-'");
  if (!v.is_object()) Fail(where, fmt::format("a recipe must be an object, got {}", Shown(v)));
  RejectUnknown(v, {"duration", "loop", "gain", "layers"}, where);
  Recipe r;
  r.name = name;
  // 0 means no duration was given; the length is then taken from the layers below.
  r.duration = Number(v, "duration", 0, 0, kMaxRecipeSeconds, where);
  r.gain = Number(v, "gain", 1, 0, 4, where);
  if (const auto it = v.find("loop"); it != v.end()) {
    if (!it->is_boolean())
      Fail(where, fmt::format("'loop' must be true or false, got {}", Shown(*it)));
    r.loop = it->get<bool>();
  }
  const auto layers = v.find("layers");
  if (layers == v.end() || !layers->is_array() || layers->empty()) {
    Fail(where, "'layers' must be a non-empty list of layers");
  }
  if (layers->size() > kMaxRecipeLayers) {
    Fail(where,
         fmt::format("'layers' has {} layers; at most {}", layers->size(), kMaxRecipeLayers));
  }
  for (std::size_t i = 0; i < layers->size(); ++i) {
    r.layers.push_back(ReadLayer((*layers)[i], fmt::format("{} layer {}", where, i)));
  }

  // The clip lasts as long as asked, or until its last layer ends.
  float end = 0;
  for (std::size_t i = 0; i < r.layers.size(); ++i) {
    const RecipeLayer& l = r.layers[i];
    // With neither duration there is no end to measure the layer against, so it is refused.
    if (l.duration <= 0 && r.duration <= 0) {
      Fail(fmt::format("{} layer {}", where, i), "'duration' is needed when the recipe has none");
    }
    // Layers of 0 to 0.5 s and 0.3 to 0.7 s give an end of 0.7 s.
    end = std::max(end, l.start + l.duration);
  }
  if (r.duration <= 0) r.duration = end;
  // Start and duration are each within the limit, but their sum may exceed it, so a derived length
  // needs its own check.
  if (r.duration > kMaxRecipeSeconds) {
    Fail(where, fmt::format("lasts {} s; at most {} s", r.duration, kMaxRecipeSeconds));
  }
  // Half a sample, about 0.000011 s, absorbs float rounding when times that should be equal are
  // compared.
  constexpr float kSlack = 0.5f / kClipSampleRate;
  for (std::size_t i = 0; i < r.layers.size(); ++i) {
    const RecipeLayer& l = r.layers[i];
    const std::string at = fmt::format("{} layer {}", where, i);
    // A start equal to the end is refused too, so the length worked out next is above zero.
    if (l.start >= r.duration) {
      Fail(at,
           fmt::format("'start' {} is not before the end of the {} s clip", l.start, r.duration));
    }
    // In a 2 s clip, a layer starting at 0.5 s without a duration is 1.5 s long.
    const float length = l.duration > 0 ? l.duration : r.duration - l.start;
    // A looping clip carries a late layer over to its start; a one-shot clip would cut it off.
    if (!r.loop && l.start + length > r.duration + kSlack) {
      Fail(at, fmt::format("ends at {} s, after the end of the {} s clip", l.start + length,
                           r.duration));
    }
    // The three stages must fit inside the layer; whatever is left over is held at the sustain
    // level.
    if (l.attack + l.decay + l.release > length + kSlack) {
      Fail(at, fmt::format("'attack' + 'decay' + 'release' ({} s) is longer than the layer ({} s)",
                           l.attack + l.decay + l.release, length));
    }
  }
  return r;
}

}  // namespace

// Returns the recipes that passed and appends to `errors` without clearing it, so a caller can
// gather messages from several sources.
std::vector<Recipe> ParseRecipes(std::string_view text, std::vector<std::string>& errors,
                                 std::string_view source) {
  std::vector<Recipe> out;
  const std::string file(source);
  std::string error;
  std::optional<json> parsed = ParseJsonText<json>(text, file, error);
  if (!parsed) {
    errors.push_back(error);
    return out;
  }
  json& doc = *parsed;
  if (!doc.is_object() || !doc.contains("recipes") || !doc["recipes"].is_object()) {
    errors.push_back(file + ": expected {\"recipes\": {\"name\": {...}, ...}}");
    return out;
  }
  for (const auto& [key, value] : doc.items()) {
    // An unknown field at this level is reported but costs no recipe, unlike one inside a recipe
    // or layer.
    if (key != "recipes")
      errors.push_back(fmt::format("{}: unknown field '{}' ignored", file, key));
  }
  for (const auto& [name, value] : doc["recipes"].items()) {
    try {
      out.push_back(ReadRecipe(name, value, fmt::format("{}: recipe '{}'", file, name)));
    } catch (const BadRecipe& e) {
      errors.emplace_back(e.what());
    } catch (const json::exception& e) {
      // The JSON library's own exceptions do not know the file or recipe, so both are put in
      // front.
      errors.push_back(fmt::format("{}: recipe '{}': {}", file, name, e.what()));
    }
  }
  return out;
}

// An unreadable file gives an empty list and one message. The path also serves as the source name
// in the parser's messages.
std::vector<Recipe> LoadRecipes(const std::string& path, std::vector<std::string>& errors) {
  std::string error;
  const std::optional<std::string> text = ReadTextFile(path, error);
  if (!text) {
    errors.push_back(error);
    return {};
  }
  return ParseRecipes(*text, errors, path);
}

}  // namespace derrape
