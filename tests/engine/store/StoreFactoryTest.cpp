// Choosing the store, and what happens to files that are not a usable store of ours.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/store/MoveAside.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StoreFactory.h"
#include "tests/engine/store/ChildProcess.h"
#include "tests/support/ScratchDir.h"

using namespace derrape;
namespace fs = std::filesystem;
using testutil::ReadBytes;
using testutil::WriteBytes;

namespace {

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

std::string RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xff);
  return bytes;
}

void Exec(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// A real store with enough keys to span several pages.
void WriteRealStore(const std::string& path) {
  SqliteOpenResult opened = SqliteStore::Open(path);
  ASSERT_TRUE(opened.store) << opened.reason;
  for (int i = 0; i < 40; ++i) opened.store->Set(std::to_string(i) + std::string(300, 'p'), i);
}

// The entries of `dir` whose names start with "progress.db.damaged-".
std::vector<fs::path> AsideEntries(const fs::path& dir) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().rfind("progress.db.damaged-", 0) == 0) {
      found.push_back(entry.path());
    }
  }
  return found;
}

struct BadFile {
  const char* name;
  std::function<void(const std::string& path)> make;
  bool movedAside;
};

void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

class BadFiles : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadFiles, AreMovedAsideOrTakenOverAndTheStoreWorks) {
  testutil::ScratchDir dir;
  const std::string path = dir.File("progress.db");
  GetParam().make(path);
  const bool wasFile = fs::is_regular_file(path);
  const std::string original = wasFile ? ReadBytes(path) : std::string();

  std::string message;
  std::unique_ptr<Store> store = OpenStore(path, message);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->Where(), path) << message;
  EXPECT_TRUE(store->All().empty());
  store->Set("nivel", 4);
  EXPECT_EQ(store->LastError(), "");
  store.reset();
  EXPECT_EQ(SqliteStore::Open(path).store->Get("nivel"), 4);

  const std::vector<fs::path> aside = AsideEntries(dir.Path());
  if (!GetParam().movedAside) {
    EXPECT_EQ(message, "");
    EXPECT_TRUE(aside.empty());
    return;
  }
  ASSERT_EQ(aside.size(), 1u) << message;
  EXPECT_TRUE(Contains(message, path + " was damaged/unreadable")) << message;
  EXPECT_TRUE(Contains(message, "moved aside to " + aside[0].string() + ";")) << message;
  EXPECT_TRUE(Contains(message, "starting with empty progress")) << message;
  if (wasFile) {
    EXPECT_EQ(ReadBytes(aside[0].string()), original);
  } else {
    EXPECT_TRUE(fs::exists(aside[0] / "dentro.txt"));
  }
}

const BadFile kBadFiles[] = {
    {"RandomBytes", [](const std::string& p) { WriteBytes(p, RandomBytes(5000, 7)); }, true},
    {"ShortText", [](const std::string& p) { WriteBytes(p, "progress: 12\n"); }, true},
    {"EmptyFile", [](const std::string& p) { WriteBytes(p, ""); }, false},
    {"OurOwnFile",
     [](const std::string& p) {
       WriteRealStore(p);
       SqliteStore::Open(p).store->DeleteAll();
     },
     false},
    {"TruncatedStore",
     [](const std::string& p) {
       WriteRealStore(p);
       fs::resize_file(p, fs::file_size(p) / 2);
     },
     true},
    {"CorruptPage",
     [](const std::string& p) {
       WriteRealStore(p);
       std::string bytes = ReadBytes(p);
       const std::string junk = RandomBytes(600, 3);
       bytes.replace(bytes.size() / 2, junk.size(), junk);
       WriteBytes(p, bytes);
     },
     true},
    {"OtherProgramsDatabase",
     [](const std::string& p) {
       Exec(p, "CREATE TABLE contacts(name TEXT); INSERT INTO contacts VALUES('x')");
     },
     true},
    {"OtherProgramsMarker", [](const std::string& p) { Exec(p, "PRAGMA application_id = 12345"); },
     true},
    {"FolderInTheWay",
     [](const std::string& p) {
       fs::create_directory(p);
       WriteBytes(p + "/dentro.txt", "x");
     },
     true},
};

INSTANTIATE_TEST_SUITE_P(Store, BadFiles, ::testing::ValuesIn(kBadFiles),
                         [](const auto& tested) { return std::string(tested.param.name); });

// A log left by a killed run holds the old file's latest writes: it goes aside with the file.
TEST(StoreFiles, LeftoverLogMovesWithTheDamagedFile) {
  testutil::ScratchDir dir;
  const std::string path = dir.File("progress.db");
  WriteRealStore(path);
  ASSERT_EQ(testutil::RunInChild([&] {
              SqliteOpenResult opened = SqliteStore::Open(path);
              if (!opened.store) return 10;
              opened.store->Set("nuevo", 1);
              _exit(0);  // The store is never closed, so its log stays beside the file.
              return 11;
            }),
            0);
  ASSERT_TRUE(fs::exists(path + "-wal"));
  const std::string log = ReadBytes(path + "-wal");
  // Ruin every page after the first; the log holds only the few pages the last write touched.
  std::string bytes = ReadBytes(path);
  bytes.replace(4096, bytes.size() - 4096, RandomBytes(bytes.size() - 4096, 11));
  WriteBytes(path, bytes);

  std::string message;
  std::unique_ptr<Store> store = OpenStore(path, message);
  EXPECT_EQ(store->Where(), path);
  EXPECT_TRUE(store->All().empty()) << message;
  const std::vector<fs::path> aside = AsideEntries(dir.Path());
  const auto movedLog = std::find_if(aside.begin(), aside.end(), [](const fs::path& p) {
    const std::string name = p.string();
    return name.size() > 4 && name.substr(name.size() - 4) == "-wal";
  });
  ASSERT_NE(movedLog, aside.end()) << message;
  EXPECT_EQ(ReadBytes(movedLog->string()), log);
}

TEST(StoreFiles, MovingAsideNeverOverwrites) {
  testutil::ScratchDir dir;
  const std::string path = dir.File("progress.db");
  const std::string base = path + ".damaged-20240131T235959Z";
  WriteBytes(base, "first");
  WriteBytes(base + "-1-wal", "second's log");
  WriteBytes(path, "third");

  std::string error;
  EXPECT_EQ(MoveAside(path, "20240131T235959Z", error), base + "-2") << error;
  EXPECT_EQ(ReadBytes(base), "first");
  EXPECT_EQ(ReadBytes(base + "-1-wal"), "second's log");
  EXPECT_EQ(ReadBytes(base + "-2"), "third");
  EXPECT_FALSE(fs::exists(path));
}

TEST(StoreFiles, UtcStampIsOfTheFileNameForm) {
  const std::string stamp = UtcStamp();
  ASSERT_EQ(stamp.size(), 16u) << stamp;
  EXPECT_EQ(stamp[8], 'T');
  EXPECT_EQ(stamp[15], 'Z');
}

TEST(OpenStore, MemoryAsked) {
  std::string message = "stale";
  std::unique_ptr<Store> store = OpenStore("memory", message);
  EXPECT_EQ(store->Where(), "memory");
  EXPECT_EQ(message, "");
}

TEST(OpenStore, UnusableFileFallsBackToMemoryAndIsLeftAlone) {
  testutil::ScratchDir dir;
  WriteBytes(dir.File("archivo"), "not a folder");
  std::string message;
  std::unique_ptr<Store> store = OpenStore(dir.File("archivo") + "/progress.db", message);
  EXPECT_EQ(store->Where(), "memory");
  EXPECT_TRUE(Contains(message, "not be saved")) << message;
  EXPECT_EQ(ReadBytes(dir.File("archivo")), "not a folder");
  store->Set("a", 1);
  EXPECT_EQ(store->Get("a"), 1);
}

TEST(OpenStore, NewerLayoutFallsBackToMemoryAndIsNotMoved) {
  testutil::ScratchDir dir;
  const std::string path = dir.File("progress.db");
  WriteRealStore(path);
  Exec(path, "PRAGMA user_version = 99");
  std::string message;
  EXPECT_EQ(OpenStore(path, message)->Where(), "memory");
  EXPECT_TRUE(Contains(message, "newer version")) << message;
  EXPECT_TRUE(AsideEntries(dir.Path()).empty());
}

// Sets or unsets environment variables for one test and puts them back afterwards.
class ScopedEnv {
 public:
  void Set(const char* name, const std::optional<std::string>& value) {
    if (saved_.find(name) == saved_.end()) {
      const char* old = std::getenv(name);
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

struct DefaultCase {
  const char* name;
  std::optional<std::string> xdg;  // "@" stands for the scratch folder.
  std::optional<std::string> home;
  std::string where;
  bool quiet;  // Nothing to tell the player.
};

void PrintTo(const DefaultCase& c, std::ostream* os) { *os << c.name; }

class DefaultPath : public ::testing::TestWithParam<DefaultCase> {};

TEST_P(DefaultPath, FollowsTheEnvironment) {
  testutil::ScratchDir dir;
  WriteBytes(dir.File("archivo"), "in the way");
  auto expand = [&](std::string text) {
    if (const auto at = text.find('@'); at != std::string::npos) {
      text.replace(at, 1, dir.Path().string());
    }
    return text;
  };
  ScopedEnv env;
  const DefaultCase& c = GetParam();
  env.Set("XDG_DATA_HOME", c.xdg ? std::optional<std::string>(expand(*c.xdg)) : std::nullopt);
  env.Set("HOME", c.home ? std::optional<std::string>(expand(*c.home)) : std::nullopt);

  std::string message;
  std::unique_ptr<Store> store = OpenStore("", message);
  EXPECT_EQ(store->Where(), expand(c.where)) << message;
  EXPECT_EQ(message.empty(), c.quiet) << message;
  store->Set("a", 1);
  if (c.where != "memory") {
    store.reset();
    EXPECT_EQ(SqliteStore::Open(expand(c.where)).store->Get("a"), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Store, DefaultPath,
    ::testing::Values(
        DefaultCase{"DataHome", "@/datos", "@/casa", "@/datos/derrape/progress.db", true},
        DefaultCase{"HomeWithoutDataHome", std::nullopt, "@/casa",
                    "@/casa/.local/share/derrape/progress.db", true},
        DefaultCase{"RelativeDataHomeIgnored", "datos", "@/casa",
                    "@/casa/.local/share/derrape/progress.db", true},
        DefaultCase{"UnusableDataHomeFallsBackToHome", "@/archivo", "@/casa",
                    "@/casa/.local/share/derrape/progress.db", false},
        DefaultCase{"NeitherGivesMemory", std::nullopt, std::nullopt, "memory", false}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
