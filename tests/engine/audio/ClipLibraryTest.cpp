/*
 * Checks how a ClipLibrary fills itself from a content folder and hands out clips by name. Two
 * tests load the game's real folder, so a broken recipe there fails them; the others use a clip
 * added in code or a scratch folder filled by the test. Load returns its problems as text, and
 * each test that loads looks at that list before it relies on the names. Samples are made on
 * request, so Made and Seconds must be read before the first Find.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Wav.h"
#include "tests/support/ScratchDir.h"

using namespace derrape;
namespace fs = std::filesystem;

namespace {

TEST(ClipLibrary, MakesEveryGameSoundFromTheContentFolder) {
  ClipLibrary library;
  const std::vector<std::string> problems = library.Load(DERRAPE_CONTENT_DIR);
  // The message is built only when the check fails, so problems[0] is not read from an empty list.
  EXPECT_TRUE(problems.empty()) << problems[0];
  for (const char* name :
       {"motor", "derrape", "choque", "cuenta", "go", "ultima_vuelta", "tiempo_extra", "drift_ok",
        "drift_fail", "destruido", "click", "pelota", "publico", "musica"}) {
    const ClipData* clip = library.Find(name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_FALSE(clip->Empty()) << name;
  }
}

// Loading makes no samples; each clip's length is known from its recipe before it is made,
// the same as the made clip's, and the clip made on demand is the recipe's own.
TEST(ClipLibrary, RecipesAreMadeWhenFirstAskedForAndTheirLengthKnownBefore) {
  ClipLibrary library;
  ASSERT_TRUE(library.Load(DERRAPE_CONTENT_DIR).empty());
  EXPECT_EQ(library.Made(), 0u);
  std::vector<std::string> problems;
  const std::vector<Recipe> recipes =
      LoadRecipes((fs::path(DERRAPE_CONTENT_DIR) / "sounds" / "recipes.json").string(), problems);
  // The counts agree only while each name in the library comes from a recipe.
  ASSERT_EQ(recipes.size(), library.Names().size());
  for (const Recipe& r : recipes) {
    SCOPED_TRACE(r.name);
    // Must come before Find: afterwards the length could simply be read from the made clip.
    const std::optional<double> before = library.Seconds(r.name);
    ASSERT_TRUE(before.has_value());
    const ClipData* made = library.Find(r.name);
    ASSERT_NE(made, nullptr);
    // Compared exactly, so both lengths must come from the same whole number of samples, not from
    // the raw duration.
    EXPECT_EQ(*before, made->Seconds());
    EXPECT_EQ(made->samples, MakeClip(r).samples);
    EXPECT_EQ(library.Find(r.name), made);  // Made once, then kept.
  }
  // Each recipe was asked for twice above but counts once.
  EXPECT_EQ(library.Made(), recipes.size());
  EXPECT_FALSE(library.Seconds("sirena").has_value());
}

TEST(ClipLibrary, UnknownNamesGiveSilenceAndSaySo) {
  ClipLibrary library;
  library.Add(ClipData{.name = "bocina", .samples = {5, 6}});
  EXPECT_EQ(library.Find("sirena"), nullptr);
  std::string problem;
  // Get returns a reference, so an unknown name still needs a clip to refer to: an empty one.
  const ClipData& none = library.Get("sirena", &problem);
  EXPECT_TRUE(none.Empty());
  EXPECT_EQ(problem, "no sound called 'sirena'; playing silence");
  // Cleared so that text left by the unknown name cannot fail the last check.
  problem.clear();
  EXPECT_EQ(library.Get("bocina", &problem).samples.size(), 2u);
  EXPECT_TRUE(problem.empty());
}

// A content folder of its own: one good recipe, one bad, a WAV replacing a recipe and a broken
// WAV.
class OwnContent : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(dir_ / "sounds"); }
  void Write(const std::string& file, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the file is complete before Load
    // reads it.
    std::ofstream(dir_ / "sounds" / file, std::ios::binary) << text;
  }
  // Declared before dir_ because members are initialised in declaration order and dir_ takes its
  // path from here.
  testutil::ScratchDir scratch_{"derrape-clips"};
  fs::path dir_ = scratch_.Path();
};

TEST_F(OwnContent, FilesReplaceRecipesAndBadOnesAreSkipped) {
  Write("recipes.json", R"({"recipes": {
      "pito": {"layers": [{"wave": "sine", "freq": 880, "duration": 0.1}]},
      "motor": {"layers": [{"wave": "sine", "freq": 60, "duration": 0.5}]},
      "roto": {"layers": [{"wave": "sine"}]}}})");
  // Four samples at 22050 Hz cannot be mistaken for the half-second recipe, which shows below that
  // the file won.
  const ClipData recorded{.name = "ignored", .sampleRate = 22050, .samples = {1, 2, 3, 4}};
  ASSERT_TRUE(WriteWav((dir_ / "sounds" / "motor.wav").string(), recorded));
  Write("mal.wav", "not a wav at all");

  ClipLibrary library;
  const std::vector<std::string> problems = library.Load(dir_.string());
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("recipe 'roto'"), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find("mal.wav: not a WAV file"), std::string::npos) << problems[1];
  EXPECT_NE(problems[1].find("skipped"), std::string::npos) << problems[1];

  // The recipes list pito first, so the names come back sorted, and motor appears once although it
  // has two sources.
  EXPECT_EQ(library.Names(), (std::vector<std::string>{"motor", "pito"}));
  EXPECT_EQ(library.Get("motor").samples, recorded.samples);
  EXPECT_EQ(library.Get("motor").sampleRate, 22050);
  // 0.1 s at 44100 Hz is 4410 samples.
  EXPECT_EQ(library.Get("pito").samples.size(), 4410u);
}

TEST_F(OwnContent, MissingRecipeFileIsReported) {
  ClipLibrary library;
  const std::vector<std::string> problems = library.Load(dir_.string());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("recipes.json: not found"), std::string::npos) << problems[0];
  EXPECT_TRUE(library.Names().empty());
}

}  // namespace
