/*
 * Checks the recipe parser and the synthesiser that turns recipes into 16-bit samples, by
 * measuring the samples rather than comparing them with stored audio. Loudness, sign changes and
 * the jump at the loop seam stand in for listening. The GameSounds tests reload the game's recipes
 * before each test and pick them by name, while the layer and clamping tests build recipes in code
 * and so bypass the parser's range checks. The parser tests look for fragments of error messages,
 * so the wording around those fragments is free to change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/ClipRecipes.h"

using namespace derrape;

namespace {

std::string RecipeFile() { return std::string(DERRAPE_CONTENT_DIR) + "/sounds/recipes.json"; }

// Root mean square of the samples in [from, to), as a fraction of full scale: a constant 16384
// gives 0.5. The caller keeps to within the vector. An empty range gives 0 instead of dividing by
// zero.
double Rms(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
  return to > from ? std::sqrt(sum / (to - from)) / 32768.0 : 0.0;
}

// Sign changes per second between two times: a rough pitch, enough to compare two sounds.
double Crossings(const ClipData& c, double from, double to) {
  const auto a = static_cast<std::size_t>(from * c.sampleRate);
  // Only the sample index is limited to the clip's end; the division below still uses the full
  // span, so a window should lie inside the clip or its rate reads low.
  const auto b = std::min(c.samples.size(), static_cast<std::size_t>(to * c.sampleRate));
  int n = 0;
  // Zero counts as positive, so a silent stretch adds nothing. A plain tone changes sign twice per
  // cycle: 440 Hz gives about 880.
  for (std::size_t i = a + 1; i < b; ++i) n += (c.samples[i - 1] < 0) != (c.samples[i] < 0);
  return n / (to - from);
}

// The jump from the last sample back to the first, against the biggest step near the seam.
// A loop that does not join up clicks: its seam jump is far larger than its neighbours.
bool JoinsItsStart(const std::vector<std::int16_t>& s) {
  // The loop below reaches 32 samples in from each end, so the clip needs at least 32.
  const std::size_t n = s.size();
  const int seam = std::abs(s[n - 1] - s[0]);
  int local = 0;
  for (std::size_t i = 1; i < 32; ++i) {
    local = std::max(local, std::abs(s[i] - s[i - 1]));
    local = std::max(local, std::abs(s[n - i] - s[n - i - 1]));
  }
  // Twice the local step allows for ordinary variation, and 16 keeps very quiet clips from failing
  // on rounding. A biggest step of 100 allows a seam jump of 216.
  return seam <= 2 * local + 16;
}

class GameSounds : public ::testing::Test {
 protected:
  // Errors are kept rather than checked here; the first test reports them, and the others depend
  // on the recipes having loaded.
  void SetUp() override { recipes_ = LoadRecipes(RecipeFile(), errors_); }
  // The pointer refers into recipes_, so it holds only while that vector is unchanged. An unknown
  // name gives nullptr.
  const Recipe* Find(const std::string& name) const {
    for (const Recipe& r : recipes_) {
      if (r.name == name) return &r;
    }
    return nullptr;
  }
  std::vector<std::string> errors_;
  std::vector<Recipe> recipes_;
};

// Both length limits are inclusive.
struct Expected {
  const char* name;
  double minSeconds, maxSeconds;
  bool loop;
};

// The loop flag is compared with the recipe's own and also chooses the later test: loops go to the
// seam check, the rest to the silent-ends check. A new game sound needs a row here to be covered
// by them.
constexpr Expected kSounds[] = {
    {"motor", 0.9, 1.1, true},         {"derrape", 0.2, 2.0, true},
    {"choque", 0.2, 1.0, false},       {"cuenta", 0.1, 0.4, false},
    {"go", 0.3, 1.0, false},           {"ultima_vuelta", 0.5, 1.5, false},
    {"tiempo_extra", 0.3, 1.5, false}, {"drift_ok", 0.2, 1.0, false},
    {"drift_fail", 0.2, 1.0, false},   {"destruido", 0.8, 2.5, false},
    {"click", 0.005, 0.1, false},      {"pelota", 0.05, 0.4, false},
    {"publico", 1.8, 2.2, true},       {"musica", 7.5, 8.5, true},
};

TEST_F(GameSounds, EveryRecipeMakesAnAudibleClipOfItsLength) {
  ASSERT_TRUE(errors_.empty()) << errors_[0];
  for (const Expected& e : kSounds) {
    SCOPED_TRACE(e.name);
    const Recipe* r = Find(e.name);
    // Stops the test here, because the lines below dereference the recipe.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->loop, e.loop);
    const ClipData clip = MakeClip(*r);
    EXPECT_EQ(clip.name, e.name);
    EXPECT_EQ(clip.sampleRate, kClipSampleRate);
    // The length is rounded to the nearest sample, not cut down, so a duration stored slightly low
    // as a float does not lose one.
    EXPECT_EQ(clip.samples.size(),
              static_cast<std::size_t>(std::lround(r->duration * kClipSampleRate)));
    EXPECT_GE(clip.Seconds(), e.minSeconds);
    EXPECT_LE(clip.Seconds(), e.maxSeconds);
    // 0.03 of full scale is a level of about 983 out of 32768, enough to tell a real sound from
    // near silence.
    EXPECT_GT(Rms(clip.samples, 0, clip.samples.size()), 0.03);
  }
}

TEST_F(GameSounds, LoopsJoinTheirStartWithoutAClick) {
  for (const Expected& e : kSounds) {
    if (!e.loop) continue;
    SCOPED_TRACE(e.name);
    // Find is dereferenced directly, so each name in the table must have a recipe.
    const ClipData clip = MakeClip(*Find(e.name));
    EXPECT_TRUE(JoinsItsStart(clip.samples))
        << "first " << clip.samples.front() << " last " << clip.samples.back();
  }
  // The check itself: the engine loop cut short mid-cycle does click.
  std::vector<std::int16_t> cut = MakeClip(*Find("motor")).samples;
  // 200 samples are about 4.5 ms at 44100 Hz. If this shortened loop passed, the seam limit would
  // be too loose to prove anything above.
  cut.resize(cut.size() - 200);
  EXPECT_FALSE(JoinsItsStart(cut));
}

TEST_F(GameSounds, OneShotsStartAndEndSilent) {
  for (const Expected& e : kSounds) {
    if (e.loop) continue;
    SCOPED_TRACE(e.name);
    const ClipData clip = MakeClip(*Find(e.name));
    // 64 is about 0.2% of full scale. A one-shot starting or ending well above that would jump
    // from or to silence and click.
    EXPECT_LT(std::abs(clip.samples.front()), 64);
    EXPECT_LT(std::abs(clip.samples.back()), 64);
  }
}

TEST_F(GameSounds, PitchesMoveTheWayTheSoundsSay) {
  const ClipData cuenta = MakeClip(*Find("cuenta"));
  const ClipData go = MakeClip(*Find("go"));
  // Both clips are measured over the same window, so the ratio compares pitch and not length.
  EXPECT_GT(Crossings(go, 0.02, 0.15), 1.5 * Crossings(cuenta, 0.02, 0.15));
  EXPECT_GT(go.Seconds(), cuenta.Seconds());

  const ClipData boom = MakeClip(*Find("destruido"));
  // The explosion must fall in pitch: the rate near its start has to be more than twice the rate
  // 0.8 s in.
  EXPECT_GT(Crossings(boom, 0.0, 0.3), 2 * Crossings(boom, 0.8, 1.1));

  const ClipData jingle = MakeClip(*Find("ultima_vuelta"));
  // Each window has to lie inside one note of the jingle, with gaps between windows for the note
  // changes. Moving the notes in the recipe means moving these times too.
  const double first = Crossings(jingle, 0.02, 0.14);
  const double second = Crossings(jingle, 0.18, 0.30);
  const double third = Crossings(jingle, 0.36, 0.6);
  EXPECT_LT(first, second);
  EXPECT_LT(second, third);
}

TEST_F(GameSounds, SameRecipeGivesTheSameSamplesAndSeedsMatter) {
  for (const Recipe& r : recipes_) {
    // Two separate calls are compared, so the synthesiser may not carry random state from one clip
    // to the next.
    EXPECT_EQ(MakeClip(r).samples, MakeClip(r).samples) << r.name;
  }
  // A copy, so recipes_ keeps the original for the comparison. Only the seeds change, so any
  // difference in the samples comes from them.
  Recipe other = *Find("choque");
  for (RecipeLayer& l : other.layers) l.seed += 100;
  EXPECT_NE(MakeClip(other).samples, MakeClip(*Find("choque")).samples);
}

// Each kind of full-length layer in a looping clip, at awkward frequencies that do not fit a
// whole number of cycles until the synthesiser makes them.
TEST(LoopingLayers, EveryKindJoinsItsOwnStart) {
  struct Case {
    const char* what;
    RecipeLayer layer;
  };
  // At 0.93 s, 100.25 Hz runs for 93.23 cycles and 71.3 Hz for 66.31, so without adjustment their
  // ends would not meet their starts. The 7.7 Hz vibrato has the same problem, with 7.16 cycles.
  // The late note is taken by its index, 6, further down, so a row added before it shifts that
  // index.
  const Case cases[] = {
      {"sine", {.wave = Wave::kSine, .freqStart = 100.25f, .freqEnd = 100.25f}},
      {"square", {.wave = Wave::kSquare, .freqStart = 71.3f, .freqEnd = 71.3f, .lowpass = 2000}},
      {"saw vibrato",
       {.wave = Wave::kSaw,
        .freqStart = 55.3f,
        .freqEnd = 55.3f,
        .vibratoRate = 7.7f,
        .vibratoDepth = 0.5f}},
      {"sweep", {.wave = Wave::kSine, .freqStart = 200, .freqEnd = 310}},
      {"white noise", {.wave = Wave::kNoise, .freqStart = 0, .freqEnd = 0, .lowpass = 3000}},
      {"rumble", {.wave = Wave::kNoise, .freqStart = 150, .freqEnd = 150}},
      {"late note",
       {.wave = Wave::kSine,
        .freqStart = 330,
        .freqEnd = 330,
        .start = 0.6f,
        .duration = 0.6f,
        .attack = 0.2f,
        .release = 0.2f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Recipe r{.name = "x", .duration = 0.93f, .loop = true, .gain = 1, .layers = {c.layer}};
    const ClipData clip = MakeClip(r);
    // 0.93 s at 44100 Hz is 41013 samples. JoinsItsStart also needs the clip to be non-empty,
    // hence the assert.
    ASSERT_EQ(clip.samples.size(), 41013u);
    EXPECT_GT(Rms(clip.samples, 0, clip.samples.size()), 0.01);
    EXPECT_TRUE(JoinsItsStart(clip.samples))
        << "first " << clip.samples.front() << " last " << clip.samples.back();
  }
  // The late note runs past the end and carries on at the start.
  Recipe late{.name = "x", .duration = 0.93f, .loop = true, .gain = 1, .layers = {cases[6].layer}};
  // The note lasts from 0.6 to 1.2 s in a 0.93 s clip, so its last 0.27 s wrap to the beginning.
  // The first 4410 samples, 0.1 s, must therefore be audible.
  EXPECT_GT(Rms(MakeClip(late).samples, 0, 4410), 0.05);
  late.loop = false;
  // Without looping nothing may wrap, and the note has not begun in the first 0.1 s, so those
  // samples are exactly zero.
  EXPECT_EQ(Rms(MakeClip(late).samples, 0, 4410), 0.0);
}

TEST(MakeClip, OutOfRangeRecipesBuiltInCodeAreClampedNotTrusted) {
  // The parser would refuse these values, but a recipe built in code reaches MakeClip directly,
  // which has to bring the length, pitch and gain into range itself.
  Recipe r{.name = "x",
           .duration = 1000,
           .gain = NAN,
           .layers = {{.wave = Wave::kSquare, .freqStart = 1e9f, .freqEnd = -5, .gain = 50}}};
  const ClipData clip = MakeClip(r);
  EXPECT_EQ(clip.Seconds(), kMaxRecipeSeconds);
  int peak = 0;
  // Widened to int before abs, since the magnitude of -32768 does not fit in 16 bits.
  for (const std::int16_t v : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
  EXPECT_GE(peak, 32000);  // Scaled to full level, not wrapped round or lost to NaN.
  // A recipe with no layers gives an empty clip and not an error.
  EXPECT_TRUE(MakeClip(Recipe{.name = "empty"}).Empty());
}

// The label for the trace, and the fragments that must all appear in the one error.
struct BadCase {
  const char* what;
  std::vector<const char*> mentions;
};

// Puts the layer text into a recipe named 'a'. The extra text lands before the layers field, so it
// must end in a comma or be empty: Wrap("3") gives {"recipes": {"a": {"duration": 1, "layers":
// [3]}}}.
std::string Wrap(const std::string& layer, const std::string& recipeExtra = "\"duration\": 1, ") {
  return "{\"recipes\": {\"a\": {" + recipeExtra + "\"layers\": [" + layer + "]}}}";
}

TEST(RecipeParser, RejectsBadRecipesNamingTheRecipeAndField) {
  // Left without braces so that a case can append the field under test.
  const std::string sine = R"("wave": "sine", "freq": 440)";
  // The default recipe lasts 1 s, which sets the time limits here: attack and release of 0.6 s
  // each need 1.2 s, and a layer starting at 0.5 s for 0.8 s ends at 1.3 s. The case with no
  // duration passes an empty extra, so neither the recipe nor its layer gives a length.
  const std::vector<std::pair<std::string, BadCase>> cases = {
      {"{", {"not JSON", {"t.json", "not valid JSON"}}},
      {"[1]", {"not an object", {"{\"recipes\""}}},
      {R"({"recipes": []})", {"recipes a list", {"{\"recipes\""}}},
      {R"({"recipes": {"a": 3}})", {"recipe a number", {"recipe 'a'", "must be an object"}}},
      {R"({"recipes": {"a b": {}}})", {"bad name", {"recipe 'a b'", "name"}}},
      {R"({"recipes": {"a": {}}})", {"no layers", {"recipe 'a'", "'layers'"}}},
      {Wrap(""), {"empty layers", {"'layers'", "non-empty"}}},
      {Wrap("3"), {"layer a number", {"layer 0", "must be an object"}}},
      {Wrap("{\"freq\": 3}"), {"no wave", {"layer 0", "'wave' is missing"}}},
      {Wrap(R"({"wave": "tri", "freq": 3})"),
       {"unknown wave", {"'wave' must be one of", "\"tri\""}}},
      {Wrap(R"({"wave": "sine"})"), {"no freq", {"'freq' is missing"}}},
      {Wrap(R"({"wave": "sine", "freq": "la"})"),
       {"freq text", {"'freq' must be a number", "\"la\""}}},
      {Wrap(R"({"wave": "sine", "freq": [1, 2, 3]})"), {"freq of three", {"[start, end]"}}},
      {Wrap(R"({"wave": "saw", "freq": [100, 30000]})"),
       {"freq too high", {"'freq' must be from 1 to 20000", "30000"}}},
      {Wrap("{" + sine + R"(, "attack": -1})"),
       {"negative attack", {"layer 0", "'attack' must be from 0"}}},
      {Wrap("{" + sine + R"(, "sustain": 2})"),
       {"sustain above 1", {"'sustain' must be from 0 to 1"}}},
      {Wrap("{" + sine + R"(, "gain": true})"),
       {"gain a bool", {"'gain' must be a number", "true"}}},
      {Wrap("{" + sine + R"(, "frq": 3})"), {"typo", {"layer 0", "unknown field 'frq'"}}},
      {Wrap("{" + sine + R"(, "vibrato": 3})"),
       {"vibrato number", {"layer 0 vibrato", "\"rate\""}}},
      {Wrap("{" + sine + R"(, "vibrato": {"speed": 3}})"),
       {"vibrato typo", {"vibrato", "unknown field 'speed'"}}},
      {Wrap("{" + sine + R"(, "seed": -1})"), {"negative seed", {"'seed' must be a whole number"}}},
      {Wrap("{" + sine + R"(, "seed": 1.5})"), {"fractional seed", {"'seed'"}}},
      {Wrap("{" + sine + R"(, "attack": 0.6, "release": 0.6})"),
       {"envelope too long", {"layer 0", "longer than the layer"}}},
      {Wrap("{" + sine + R"(, "start": 0.5, "duration": 0.8})"),
       {"past the end", {"ends at 1.3 s", "after the end"}}},
      {Wrap("{" + sine + R"(, "start": 1.5})"), {"starts too late", {"'start' 1.5"}}},
      {Wrap("{" + sine + "}", ""), {"no duration", {"layer 0", "'duration' is needed"}}},
      {Wrap("{" + sine + "}", "\"duration\": 100, "),
       {"too long", {"'duration' must be from 0 to 20"}}},
      {Wrap("{" + sine + "}", "\"duration\": 1, \"loop\": \"yes\", "),
       {"loop text", {"'loop' must be true or false"}}},
      {Wrap("{" + sine + "}", "\"duration\": 1, \"volume\": 1, "),
       {"recipe typo", {"recipe 'a'", "unknown field 'volume'"}}},
  };
  for (const auto& [text, c] : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> errors;
    const std::vector<Recipe> got = ParseRecipes(text, errors, "t.json");
    EXPECT_TRUE(got.empty());
    // Exactly one error for each bad recipe, even with several faults: 'a b' has a bad name and no
    // layers but is reported once.
    ASSERT_EQ(errors.size(), 1u);
    for (const char* m : c.mentions) EXPECT_NE(errors[0].find(m), std::string::npos) << errors[0];
  }
}

TEST(RecipeParser, OneBadRecipeDoesNotStopTheOthers) {
  std::string many = "{\"recipes\": {\"crowd\": {\"duration\": 1, \"layers\": [";
  // The <= writes one layer more than the limit, 65 against 64, so the recipe fails on its count
  // alone. The comma goes before each layer except the first.
  for (std::size_t i = 0; i <= kMaxRecipeLayers; ++i)
    many += std::string(i ? "," : "") + R"({"wave": "noise"})";
  many += R"(]}, "ok": {"layers": [{"wave": "square", "freq": [200, 100], "duration": 0.2,
            "vibrato": {"rate": 3, "depth": 1}, "seed": 4294967295}]}}, "notes": 1})";
  std::vector<std::string> errors;
  const std::vector<Recipe> got = ParseRecipes(many, errors, "t.json");
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].name, "ok");
  // The recipe gives no duration of its own, so it takes the end of its only layer.
  EXPECT_FLOAT_EQ(got[0].duration, 0.2f);
  // The largest 32-bit value: reading it as a signed int or through a float would change it.
  EXPECT_EQ(got[0].layers[0].seed, 4294967295u);
  EXPECT_FLOAT_EQ(got[0].layers[0].freqEnd, 100.0f);
  ASSERT_EQ(errors.size(), 2u);
  // An unknown field beside the recipes is reported without stopping them, and it comes first in
  // the list although it is last in the text.
  EXPECT_NE(errors[0].find("unknown field 'notes'"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("recipe 'crowd'"), std::string::npos) << errors[1];
  EXPECT_NE(errors[1].find("at most 64"), std::string::npos) << errors[1];
}

TEST(RecipeParser, UnreadableFileIsOneError) {
  std::vector<std::string> errors;
  EXPECT_TRUE(LoadRecipes("/nonexistent/recipes.json", errors).empty());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("/nonexistent/recipes.json: cannot be read"), std::string::npos);
}

}  // namespace
