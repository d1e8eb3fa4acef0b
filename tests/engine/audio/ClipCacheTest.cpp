// Made clips kept on disk: the file format and what it refuses, the recipe's fingerprint, the
// cache folder (used, replaced when stale or damaged, written whole), and the library using it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "engine/audio/ClipCache.h"
#include "engine/audio/ClipFile.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/RecipeFingerprint.h"
#include "engine/core/Log.h"
#include "tests/support/ScratchDir.h"

using namespace derrape;
namespace fs = std::filesystem;

namespace {

Recipe Pitido() {
  Recipe r;
  r.name = "pitido";
  r.duration = 0.05f;
  RecipeLayer l;
  l.wave = Wave::kSquare;
  l.freqStart = 880;
  l.freqEnd = 660;
  l.gain = 0.4f;
  l.release = 0.01f;
  r.layers.push_back(l);
  return r;
}

ClipData Samples(std::vector<std::int16_t> samples, int rate = kClipSampleRate) {
  return ClipData{.name = "x", .sampleRate = rate, .samples = std::move(samples)};
}

std::vector<std::uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

bool Logged(const Log& log, LogLevel level, const std::string& part) {
  for (const LogEntry* e : log.Entries()) {
    if (e->level == level && e->text.find(part) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

TEST(ClipFile, KeepsTheSamplesAndRateForTheSameFingerprint) {
  for (const ClipData& clip : {Samples({0, 1, -1, 32767, -32768, 1234}), Samples({}, 22050)}) {
    const std::vector<std::uint8_t> bytes = ClipFileBytes(clip, 0x1234abcd5678ef90ull);
    EXPECT_EQ(bytes.size(), kClipFileHeader + 2 * clip.samples.size());
    ClipData back;
    back.name = "kept";
    std::string error;
    ASSERT_EQ(ReadClipFile(bytes, 0x1234abcd5678ef90ull, back, error), ClipFileRead::kOk) << error;
    EXPECT_EQ(back.samples, clip.samples);
    EXPECT_EQ(back.sampleRate, clip.sampleRate);
    EXPECT_EQ(back.name, "kept");
  }
}

TEST(ClipFile, RefusesWhatIsNotAWholeFileOfThisRecipe) {
  const std::vector<std::uint8_t> good = ClipFileBytes(Samples({10, -20, 30, -40}), 77);
  struct Case {
    const char* what;
    std::function<void(std::vector<std::uint8_t>&)> spoil;
    std::uint64_t fingerprint;
    ClipFileRead expected;
    const char* says;
  };
  auto put32 = [](std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (std::size_t i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  const Case cases[] = {
      {"empty", [](auto& b) { b.clear(); }, 77, ClipFileRead::kDamaged, "cut short"},
      {"header cut", [](auto& b) { b.resize(20); }, 77, ClipFileRead::kDamaged, "cut short"},
      {"samples cut", [](auto& b) { b.pop_back(); }, 77, ClipFileRead::kDamaged, "bytes where"},
      {"bytes over", [](auto& b) { b.push_back(0); }, 77, ClipFileRead::kDamaged, "bytes where"},
      {"another file", [](auto& b) { b[0] = 'R'; }, 77, ClipFileRead::kDamaged, "not a clip"},
      {"newer format", [&](auto& b) { put32(b, 8, 2); }, 77, ClipFileRead::kDamaged, "format 2"},
      {"no rate", [&](auto& b) { put32(b, 20, 0); }, 77, ClipFileRead::kDamaged, "rate"},
      {"absurd count", [&](auto& b) { put32(b, 24, 0xFFFFFFFFu); }, 77, ClipFileRead::kDamaged,
       "too many"},
      {"a sample changed", [](auto& b) { b[kClipFileHeader + 3] ^= 1; }, 77, ClipFileRead::kDamaged,
       "checksum"},
      {"another recipe's", [](auto&) {}, 78, ClipFileRead::kStale, "another recipe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint8_t> bytes = good;
    c.spoil(bytes);
    ClipData out = Samples({1, 2, 3});
    std::string error;
    EXPECT_EQ(ReadClipFile(bytes, c.fingerprint, out, error), c.expected);
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_TRUE(out.samples.empty());
  }
}

// Every number the synthesiser reads moves the fingerprint, as does its version; the name,
// which it does not read, does not.
TEST(RecipeFingerprint, FollowsEverythingThatMakesTheSamples) {
  const std::uint64_t base = RecipeFingerprint(Pitido());
  const std::map<std::string, std::function<void(Recipe&)>> changes = {
      {"duration", [](Recipe& r) { r.duration = 0.06f; }},
      {"loop", [](Recipe& r) { r.loop = true; }},
      {"gain", [](Recipe& r) { r.gain = 0.9f; }},
      {"another layer", [](Recipe& r) { r.layers.push_back(r.layers[0]); }},
      {"no layer", [](Recipe& r) { r.layers.clear(); }},
      {"wave", [](Recipe& r) { r.layers[0].wave = Wave::kSaw; }},
      {"freqStart", [](Recipe& r) { r.layers[0].freqStart = 881; }},
      {"freqEnd", [](Recipe& r) { r.layers[0].freqEnd = 661; }},
      {"layer gain", [](Recipe& r) { r.layers[0].gain = 0.5f; }},
      {"start", [](Recipe& r) { r.layers[0].start = 0.01f; }},
      {"layer duration", [](Recipe& r) { r.layers[0].duration = 0.02f; }},
      {"attack", [](Recipe& r) { r.layers[0].attack = 0.01f; }},
      {"decay", [](Recipe& r) { r.layers[0].decay = 0.01f; }},
      {"sustain", [](Recipe& r) { r.layers[0].sustain = 0.5f; }},
      {"release", [](Recipe& r) { r.layers[0].release = 0.02f; }},
      {"vibratoRate", [](Recipe& r) { r.layers[0].vibratoRate = 5; }},
      {"vibratoDepth", [](Recipe& r) { r.layers[0].vibratoDepth = 0.5f; }},
      {"lowpass", [](Recipe& r) { r.layers[0].lowpass = 2000; }},
      {"highpass", [](Recipe& r) { r.layers[0].highpass = 100; }},
      {"seed", [](Recipe& r) { r.layers[0].seed = 2; }},
  };
  for (const auto& [what, change] : changes) {
    Recipe r = Pitido();
    change(r);
    EXPECT_NE(RecipeFingerprint(r), base) << what;
  }
  EXPECT_NE(RecipeFingerprint(Pitido(), kSynthVersion + 1), base);
  Recipe renamed = Pitido();
  renamed.name = "otro";
  EXPECT_EQ(RecipeFingerprint(renamed), base);
}

// The samples of every shipped sound, pinned with the synthesiser's version: a change to what
// MakeClip gives must raise kSynthVersion, or players' cached clips would keep the old sound.
// Raise it, then pin the new hash here under the new version.
TEST(RecipeFingerprint, TheSynthesiserVersionMovesWithItsOutput) {
  const std::map<std::uint32_t, std::uint64_t> pinned = {{1, 0xe7987b40592cdaf4ull}};
  std::vector<std::string> problems;
  const std::vector<Recipe> recipes =
      LoadRecipes((fs::path(DERRAPE_CONTENT_DIR) / "sounds" / "recipes.json").string(), problems);
  ASSERT_TRUE(problems.empty()) << problems[0];
  std::uint64_t h = 1469598103934665603ull;
  for (const Recipe& r : recipes) {
    for (const std::int16_t s : MakeClip(r).samples)
      h = (h ^ static_cast<std::uint16_t>(s)) * 1099511628211ull;
  }
  const auto it = pinned.find(kSynthVersion);
  ASSERT_NE(it, pinned.end()) << "no hash pinned for synthesiser version " << kSynthVersion;
  EXPECT_EQ(h, it->second) << std::hex << "the shipped sounds now hash to 0x" << h
                           << ": if MakeClip changed on purpose, raise kSynthVersion and pin this";
}

class ClipCacheFolder : public ::testing::Test {
 protected:
  testutil::ScratchDir scratch_{"derrape-clips"};
  std::string folder_ = (scratch_.Path() / "cache" / "clips").string();
  Log log_;
};

TEST_F(ClipCacheFolder, AMadeClipIsStoredAndTakenFromTheFileNextRun) {
  const Recipe r = Pitido();
  {
    ClipCache cache(folder_, log_);
    EXPECT_EQ(cache.Get(r).samples, MakeClip(r).samples);
    EXPECT_TRUE(fs::exists(cache.FileFor("pitido")));
  }
  // Only the clip's own file is left: no temporary beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
  // A file for this recipe, with other samples: the next run takes them, so it read the file.
  ClipCache next(folder_, log_);
  WriteAll(next.FileFor("pitido"), ClipFileBytes(Samples({7, 8, 9}), RecipeFingerprint(r)));
  const ClipData got = next.Get(r);
  EXPECT_EQ(got.samples, (std::vector<std::int16_t>{7, 8, 9}));
  EXPECT_EQ(got.name, "pitido");
  EXPECT_TRUE(log_.Entries().empty()) << log_.Lines()[0];
}

TEST_F(ClipCacheFolder, AStaleOrDamagedFileIsMadeAgainWithALogLine) {
  struct Case {
    const char* what;
    std::function<std::vector<std::uint8_t>(const Recipe&)> file;
    LogLevel level;
    const char* says;
  };
  const Case cases[] = {
      {"another recipe's",
       [](const Recipe& r) {
         Recipe older = r;
         older.layers[0].gain = 0.3f;
         return ClipFileBytes(MakeClip(older), RecipeFingerprint(older));
       },
       LogLevel::kInfo, "is stale"},
      {"an older synthesiser's",
       [](const Recipe& r) {
         return ClipFileBytes(MakeClip(r), RecipeFingerprint(r, kSynthVersion - 1));
       },
       LogLevel::kInfo, "is stale"},
      {"cut short",
       [](const Recipe& r) {
         std::vector<std::uint8_t> b = ClipFileBytes(MakeClip(r), RecipeFingerprint(r));
         b.resize(b.size() / 2);
         return b;
       },
       LogLevel::kWarning, "is damaged"},
  };
  const Recipe r = Pitido();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Log log;
    ClipCache cache(folder_, log);
    fs::create_directories(folder_);
    WriteAll(cache.FileFor(r.name), c.file(r));
    EXPECT_EQ(cache.Get(r).samples, MakeClip(r).samples);
    EXPECT_TRUE(Logged(log, c.level, c.says)) << (log.Lines().empty() ? "" : log.Lines()[0]);
    EXPECT_TRUE(Logged(log, c.level, "\"pitido\" made again"));
    // Replaced by the good one.
    ClipData again;
    std::string error;
    EXPECT_EQ(ReadClipFile(ReadAll(cache.FileFor(r.name)), RecipeFingerprint(r), again, error),
              ClipFileRead::kOk)
        << error;
  }
}

TEST_F(ClipCacheFolder, AFolderThatCannotBeWrittenIsSaidOnceAndTheSoundsStillPlay) {
  // The folder's place is taken by a file.
  fs::create_directories(scratch_.Path() / "cache");
  WriteAll(folder_, {1, 2, 3});
  ClipCache cache(folder_, log_);
  Recipe other = Pitido();
  other.name = "otro";
  EXPECT_EQ(cache.Get(Pitido()).samples, MakeClip(Pitido()).samples);
  EXPECT_EQ(cache.Get(other).samples, MakeClip(other).samples);
  ASSERT_EQ(log_.Entries().size(), 1u);
  EXPECT_TRUE(Logged(log_, LogLevel::kWarning, "cannot write")) << log_.Lines()[0];
}

TEST_F(ClipCacheFolder, NamesBecomeFileNamesThatStayApart) {
  const ClipCache cache(folder_, log_);
  EXPECT_EQ(fs::path(cache.FileFor("musica")).filename(), "musica.clip");
  EXPECT_EQ(fs::path(cache.FileFor("musica")).parent_path(), fs::path(folder_));
  const std::string a = cache.FileFor("a/b");
  const std::string b = cache.FileFor("a?b");
  EXPECT_EQ(fs::path(a).parent_path(), fs::path(folder_)) << a;
  EXPECT_NE(a, b);
  EXPECT_NE(cache.FileFor("a_b"), a);
  EXPECT_EQ(fs::path(cache.FileFor("..")).parent_path(), fs::path(folder_));
}

TEST_F(ClipCacheFolder, TheLibraryTakesItsRecipesFromTheCache) {
  ClipCache cache(folder_, log_);
  fs::create_directories(folder_);
  WriteAll(cache.FileFor("pitido"), ClipFileBytes(Samples({4, 5, 6}), RecipeFingerprint(Pitido())));
  ClipLibrary library;
  library.AddRecipe(Pitido());
  library.SetCache(&cache);
  const ClipData* clip = library.Find("pitido");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->samples, (std::vector<std::int16_t>{4, 5, 6}));
}
