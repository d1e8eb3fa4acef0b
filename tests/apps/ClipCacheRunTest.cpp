// The game's made sounds kept between runs: in the player's cache folder, written only by a run
// that plays sound aloud, never by a headless one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "apps/derrape/CacheFolder.h"
#include "apps/derrape/GameApp.h"
#include "apps/derrape/GameAudio.h"
#include "engine/audio/ClipFile.h"
#include "engine/audio/RecipeFingerprint.h"
#include "game/level/GameStateImport.h"
#include "tests/support/ScratchDir.h"

using namespace derrape;
namespace fs = std::filesystem;

namespace {

// Sets (or, with nullopt, unsets) an environment variable for the test's life.
class EnvironmentVariable {
 public:
  EnvironmentVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvironmentVariable() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  EnvironmentVariable(const EnvironmentVariable&) = delete;
  EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

Options TitleOptions() {
  Options options;
  options.headless = true;
  options.store = "memory";
  return options;
}

}  // namespace

TEST(ClipCacheRun, TheCacheFolderIsTheXdgOneOrUnderHome) {
  struct Case {
    const char* what;
    std::optional<std::string> xdg, home;
    std::string expected;
  };
  const Case cases[] = {
      {"XDG_CACHE_HOME", "/tmp/cache", "/home/piloto", "/tmp/cache/derrape/clips"},
      {"HOME only", std::nullopt, "/home/piloto", "/home/piloto/.cache/derrape/clips"},
      {"a relative XDG_CACHE_HOME is ignored", "cache", "/home/piloto",
       "/home/piloto/.cache/derrape/clips"},
      {"an empty one too", "", "/home/piloto", "/home/piloto/.cache/derrape/clips"},
      {"neither", std::nullopt, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const EnvironmentVariable xdg("XDG_CACHE_HOME", c.xdg);
    const EnvironmentVariable home("HOME", c.home);
    EXPECT_EQ(CacheFolder("clips"), c.expected);
  }
}

TEST(ClipCacheRun, AHeadlessRunLeavesTheCacheFolderAlone) {
  const testutil::ScratchDir scratch("derrape-cache-headless");
  const EnvironmentVariable xdg("XDG_CACHE_HOME", scratch.Path().string());
  Options options = TitleOptions();
  options.frames = 120;  // The title's music has started.
  ASSERT_EQ(RunHeadless(options), 0);
  EXPECT_FALSE(fs::exists(scratch.Path() / "derrape"));
  // Nor does its sound, given a folder, for it plays nothing aloud.
  std::unique_ptr<World> world = MakeWorld(options);
  world->LoadSceneNow(kEscenaPrimera);
  GameAudio audio(*world, AudioOutput::kMute, (scratch.Path() / "clips").string());
  EXPECT_EQ(audio.Cache(), nullptr);
  for (int i = 0; i < 10; ++i) {
    world->RunFrame(1.0f / 60);
    audio.Update(*world, 1.0f / 60);
  }
  EXPECT_FALSE(fs::exists(scratch.Path() / "clips"));
}

TEST(ClipCacheRun, SoundPlayedAloudIsKeptForTheNextRun) {
  const testutil::ScratchDir scratch("derrape-cache-device");
  const std::string folder = (scratch.Path() / "clips").string();
  std::unique_ptr<World> world = MakeWorld(TitleOptions());
  world->LoadSceneNow(kEscenaPrimera);
  GameAudio audio(*world, AudioOutput::kDevice, folder);
  if (!audio.Device().Real()) GTEST_SKIP() << "no sound device: " << audio.Device().Description();
  ASSERT_NE(audio.Cache(), nullptr);
  world->RunFrame(1.0f / 60);
  audio.Update(*world, 1.0f / 60);
  // The title's music, made for its first frame, is in the folder for its own recipe.
  std::vector<std::string> problems;
  const std::vector<Recipe> recipes = LoadRecipes(
      (fs::path(world->Settings().contentDir) / "sounds" / "recipes.json").string(), problems);
  const auto musica = std::find_if(recipes.begin(), recipes.end(),
                                   [](const Recipe& r) { return r.name == "musica"; });
  ASSERT_NE(musica, recipes.end());
  const std::string file = audio.Cache()->FileFor("musica");
  EXPECT_EQ(fs::path(file).parent_path(), fs::path(folder));
  const std::string bytes = testutil::ReadBytes(file);
  ClipData clip;
  std::string error;
  EXPECT_EQ(ReadClipFile({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()},
                         RecipeFingerprint(*musica), clip, error),
            ClipFileRead::kOk)
      << error;
  EXPECT_EQ(clip.samples, MakeClip(*musica).samples);
}
