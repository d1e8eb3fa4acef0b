// Choosing the store, and what happens to files that are not a usable store of ours.
#include <gtest/gtest.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/store/MoveAside.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StoreBatch.h"
#include "engine/store/StoreFactory.h"
#include "tests/engine/store/ChildProcess.h"
#include "tests/support/ScratchDir.h"

using namespace derrape;
namespace fs = std::filesystem;
using testutil::ReadBytes;
using testutil::WriteBytes;

namespace {

// Puts damaged, foreign, empty, newer and read-only files where the save belongs and checks
// whether OpenStore uses them, moves them aside or falls back to memory. The BadFiles test takes a
// file maker and an expected fate from the kBadFiles table, records the folder before the open and
// compares it afterwards. DefaultPath does the same kind of table-driven check for the path chosen
// from the environment. Other tests cover leftover logs, name clashes and ten processes racing to
// create one save. Stores are closed before their files are compared, because closing can still
// change what is on disk.
bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The standard fixes the output of mt19937 for a given seed, so the same size and seed give the
// same bytes on each run and a failure can be repeated.
std::string RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xff);
  return bytes;
}

// Changes the database behind the store's back, so nothing SqliteStore keeps about its own
// contents is updated along with it.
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
  // Forty keys of just over 300 bytes make about 12 KB, so they cannot fit in fewer than three
  // pages of 4096 bytes. The store closes on return, which folds SQLite's log into the main file.
  for (int i = 0; i < 40; ++i) opened.store->Set(std::to_string(i) + std::string(300, 'p'), i);
}

// The entries of `dir` whose names start with "progress.db.damaged-".
std::vector<fs::path> AsideEntries(const fs::path& dir) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    if (entry.path().filename().string().rfind("progress.db.damaged-", 0) == 0) {
      found.push_back(entry.path());
    }
  }
  return found;
}

// What becomes of a file in the way: taken over as it is (nothing in it to lose), moved aside
// (a save of ours, damaged), or left exactly as it was (anything the game did not write).
enum class Fate { kTakenOver, kMovedAside, kLeftAlone };

// One row of the table. The make function gets a path where nothing exists yet and must put the
// file or folder there; name becomes part of the test's name, so it may hold only letters and
// digits.
struct BadFile {
  const char* name;
  std::function<void(const std::string& path)> make;
  Fate fate;
};

// GoogleTest finds this by argument type and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

class BadFiles : public ::testing::TestWithParam<BadFile> {};

// Every file and folder under `dir` with its bytes, to tell that nothing was touched.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
  std::map<std::string, std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    // A folder is recorded as "/" so that one appearing or vanishing shows up as well, even when
    // it is empty.
    found[entry.path().string()] = entry.is_regular_file() ? ReadBytes(entry.path().string()) : "/";
  }
  return found;
}

TEST_P(BadFiles, AreTakenOverMovedAsideOrLeftAlone) {
  testutil::ScratchDir dir;
  const std::string path = dir.File("progress.db");
  GetParam().make(path);
  // The path may hold a folder, which has no bytes to read; original matters only for files that
  // are moved aside.
  const bool wasFile = fs::is_regular_file(path);
  const std::string original = wasFile ? ReadBytes(path) : std::string();
  const std::map<std::string, std::string> before = Snapshot(dir.Path());

  std::string message;
  std::unique_ptr<Store> store = OpenStore(path, message);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->Notice(), message);
  EXPECT_TRUE(store->All().empty()) << "altered values were read as progress";
  // Whatever became of the file, the game must get a store that works for this session, even if it
  // lives in memory.
  store->Set("nivel", 4);
  EXPECT_EQ(store->LastError(), "");
  EXPECT_EQ(store->Get("nivel"), 4);

  if (GetParam().fate == Fate::kLeftAlone) {
    EXPECT_EQ(store->Where(), "memory") << message;
    EXPECT_TRUE(Contains(message, "Cannot keep progress in " + path)) << message;
    EXPECT_TRUE(Contains(message, "left untouched")) << message;
    EXPECT_TRUE(Contains(message, "will not be saved")) << message;
    // Closed before the comparison so that anything written on closing, or a file left beside the
    // save, would be noticed.
    store.reset();
    EXPECT_EQ(Snapshot(dir.Path()), before);
    return;
  }
  EXPECT_EQ(store->Where(), path) << message;
  store.reset();
  // Read through a fresh store, so the 4 must come from the file and not from the memory of the
  // one just closed.
  EXPECT_EQ(SqliteStore::Open(path).store->Get("nivel"), 4);

  const std::vector<fs::path> aside = AsideEntries(dir.Path());
  if (GetParam().fate == Fate::kTakenOver) {
    EXPECT_EQ(message, "");
    EXPECT_TRUE(aside.empty());
    return;
  }
  // One entry and no more: the makers close the database before or after damaging it, so no log is
  // left to move along with it.
  ASSERT_EQ(aside.size(), 1u) << message;
  EXPECT_TRUE(Contains(message, path + " was damaged/unreadable")) << message;
  // The semicolon pins the end of the path, so a message that gave only the start of the name
  // would fail.
  EXPECT_TRUE(Contains(message, "moved aside to " + aside[0].string() + ";")) << message;
  EXPECT_TRUE(Contains(message, "starting with empty progress")) << message;
  EXPECT_EQ(ReadBytes(aside[0].string()), original);
}

// A save as the game writes it: sixty levels and twelve matches, level 1 won.
void WriteGameSave(const std::string& path) {
  SqliteOpenResult opened = SqliteStore::Open(path);
  ASSERT_TRUE(opened.store) << opened.reason;
  // Locals are destroyed in reverse order, so the batch ends before the store it refers to is
  // closed.
  const StoreBatch save(*opened.store);
  for (int i = 0; i < 60; ++i) opened.store->Set("Nivel" + std::to_string(i), i == 0 ? 1 : 0);
  for (int j = 0; j < 12; ++j) opened.store->Set("DosPlayers" + std::to_string(j), 0);
}

// Replaces the first `from` in the file's bytes, which must hold one.
void ReplaceBytes(const std::string& path, const std::string& from, const std::string& to) {
  std::string bytes = ReadBytes(path);
  const auto at = bytes.find(from);
  // Stops the case here if the text is not in the file, since the file would then go on undamaged
  // and test nothing.
  ASSERT_NE(at, std::string::npos) << from;
  bytes.replace(at, from.size(), to);
  WriteBytes(path, bytes);
}

const BadFile kBadFiles[] = {
    {"RandomBytes", [](const std::string& p) { WriteBytes(p, RandomBytes(5000, 7)); },
     Fate::kLeftAlone},
    {"ShortText", [](const std::string& p) { WriteBytes(p, "progress: 12\n"); }, Fate::kLeftAlone},
    {"EmptyFile", [](const std::string& p) { WriteBytes(p, ""); }, Fate::kTakenOver},
    {"OurOwnFile",
     [](const std::string& p) {
       WriteRealStore(p);
       // The test expects an empty store for each fate, so this valid file of ours has to have its
       // keys removed first.
       SqliteStore::Open(p).store->DeleteAll();
     },
     Fate::kTakenOver},
    {"TruncatedStore",
     [](const std::string& p) {
       WriteRealStore(p);
       // The first half still holds the SQLite header with the application id, so the file can be
       // recognized as ours although its later pages are gone.
       fs::resize_file(p, fs::file_size(p) / 2);
     },
     Fate::kMovedAside},
    {"CutByOneByte",
     [](const std::string& p) {
       WriteGameSave(p);
       // The smallest possible cut: the size is no longer a whole number of pages.
       fs::resize_file(p, fs::file_size(p) - 1);
     },
     Fate::kMovedAside},
    {"LastPageCutOff",
     [](const std::string& p) {
       WriteRealStore(p);
       // Removes exactly one page of 4096 bytes, so the size still looks regular and only the
       // content, such as the page count in the header, disagrees with it.
       fs::resize_file(p, fs::file_size(p) - 4096);
     },
     Fate::kMovedAside},
    {"KeyByteFlipped",
     [](const std::string& p) {
       WriteGameSave(p);
       using namespace std::string_literals;
       // Both texts are six bytes long, so nothing after them shifts. The s suffix is needed:
       // without it the string would end at the zero byte and be five bytes long.
       ReplaceBytes(p, "Nivel0", "Nivel\0"s);
     },
     Fate::kMovedAside},
    {"ValueEditedByAnotherProgram",
     [](const std::string& p) {
       WriteGameSave(p);
       // Nivel59 was saved as 0. The result is still a sound database, so SQLite's own structure
       // checks have nothing to object to and the change must be caught from the contents.
       Exec(p, "UPDATE entries SET value = 1 WHERE key = 'Nivel59'");
     },
     Fate::kMovedAside},
    {"KeyAddedByAnotherProgram",
     [](const std::string& p) {
       WriteGameSave(p);
       // The save holds Nivel0 to Nivel59, so this is a new row and no existing value changes.
       Exec(p, "INSERT INTO entries VALUES('Nivel60', 1)");
     },
     Fate::kMovedAside},
    {"SealRemoved",
     [](const std::string& p) {
       WriteGameSave(p);
       // The entries themselves are untouched; a save that has lost its seal must count as
       // damaged, not as an older or empty one.
       Exec(p, "DELETE FROM seal");
     },
     Fate::kMovedAside},
    {"CorruptPage",
     [](const std::string& p) {
       WriteRealStore(p);
       std::string bytes = ReadBytes(p);
       const std::string junk = RandomBytes(600, 3);
       // Replaces 600 bytes with 600 others in the middle of the file, so the size and the header
       // stay as they were.
       bytes.replace(bytes.size() / 2, junk.size(), junk);
       WriteBytes(p, bytes);
     },
     Fate::kMovedAside},
    {"OtherProgramsDatabase",
     [](const std::string& p) {
       // A healthy database that never had our application id, so it belongs to someone else and
       // must not be moved.
       Exec(p, "CREATE TABLE contacts(name TEXT); INSERT INTO contacts VALUES('x')");
     },
     Fate::kLeftAlone},
    {"OtherProgramsMarker", [](const std::string& p) { Exec(p, "PRAGMA application_id = 12345"); },
     Fate::kLeftAlone},
    {"FolderInTheWay",
     [](const std::string& p) {
       fs::create_directory(p);
       // Gives the folder something to lose, which the snapshots compare by its bytes.
       WriteBytes(p + "/dentro.txt", "x");
     },
     Fate::kLeftAlone},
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
  // The rest of the test means nothing without a log. SQLite removes it when the last connection
  // closes normally, which is why the child had to leave by _exit.
  ASSERT_TRUE(fs::exists(path + "-wal"));
  const std::string log = ReadBytes(path + "-wal");
  // Ruin every page after the first; the log holds only the few pages the last write touched.
  std::string bytes = ReadBytes(path);
  // The first page is spared because its header marks the file as ours; with that ruined too, the
  // file would be left alone instead of moved. The length does not change.
  bytes.replace(4096, bytes.size() - 4096, RandomBytes(bytes.size() - 4096, 11));
  WriteBytes(path, bytes);

  std::string message;
  std::unique_ptr<Store> store = OpenStore(path, message);
  EXPECT_EQ(store->Where(), path);
  EXPECT_TRUE(store->All().empty()) << message;
  const std::vector<fs::path> aside = AsideEntries(dir.Path());
  const auto movedLog = std::find_if(aside.begin(), aside.end(), [](const fs::path& p) {
    const std::string name = p.string();
    // The length check comes first because size() - 4 would wrap around for a shorter name.
    return name.size() > 4 && name.substr(name.size() - 4) == "-wal";
  });
  ASSERT_NE(movedLog, aside.end()) << message;
  // Identical bytes show that the log was not replayed into the database or reset before it was
  // moved.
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
  // The plain name is taken by a file. The name ending in -1 is free itself, but its -wal name is
  // not, and a log moved there would overwrite the old one or pair up with the wrong file. So -2
  // is the first number that will do.
  EXPECT_EQ(MoveAside(path, "20240131T235959Z", error), base + "-2") << error;
  EXPECT_EQ(ReadBytes(base), "first");
  EXPECT_EQ(ReadBytes(base + "-1-wal"), "second's log");
  EXPECT_EQ(ReadBytes(base + "-2"), "third");
  EXPECT_FALSE(fs::exists(path));
}

TEST(StoreFiles, UtcStampIsOfTheFileNameForm) {
  const std::string stamp = UtcStamp();
  // Eight digits of date, a T, six digits of time and a Z make 16 characters, with the T at index
  // 8 and the Z at index 15.
  ASSERT_EQ(stamp.size(), 16u) << stamp;
  EXPECT_EQ(stamp[8], 'T');
  EXPECT_EQ(stamp[15], 'Z');
}

TEST(OpenStore, MemoryAsked) {
  // Starts with text in it to show that OpenStore clears the message when there is nothing to
  // tell.
  std::string message = "stale";
  std::unique_ptr<Store> store = OpenStore("memory", message);
  EXPECT_EQ(store->Where(), "memory");
  EXPECT_EQ(message, "");
}

TEST(OpenStore, UnusableFileFallsBackToMemoryAndIsLeftAlone) {
  testutil::ScratchDir dir;
  WriteBytes(dir.File("archivo"), "not a folder");
  std::string message;
  // The parent of this path is a regular file, so neither the folder nor the database can be
  // created.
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
  // Only the version changes; the marker stays ours. The file is therefore not damaged, and moving
  // it would take a save away from the newer game that wrote it.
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
    // Only the first Set of a name records the old value, so setting it twice still restores what
    // was there before the test.
    if (saved_.find(name) == saved_.end()) {
      const char* old = std::getenv(name);
      // Copied at once, because a later setenv may overwrite the memory getenv points to. An empty
      // optional means the variable was not set, which differs from set to empty text.
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  // Being a destructor, this also runs when a failed ASSERT leaves the test early, so the next
  // case starts from the real environment.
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

// An empty optional unsets the variable. The where text is the path expected after the "@" is
// expanded, or "memory".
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
    // Text without an "@", such as "memory" or the relative "datos", passes through unchanged.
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
  // An empty path asks OpenStore to choose the place from the environment.
  std::unique_ptr<Store> store = OpenStore("", message);
  EXPECT_EQ(store->Where(), expand(c.where)) << message;
  EXPECT_EQ(message.empty(), c.quiet) << message;
  store->Set("a", 1);
  if (c.where != "memory") {
    store.reset();
    EXPECT_EQ(SqliteStore::Open(expand(c.where)).store->Get("a"), 1);
  }
}

// The quiet flag separates two ways of reaching HOME. A relative XDG_DATA_HOME is skipped without
// a word, while one that points at the file "archivo" also ends under HOME but must leave a
// message. With neither variable set there is no place for a file, so the store is in memory and
// the player is told.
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

namespace {

// Ten copies of the game started at the same moment on a save that does not exist yet: each
// must get the file (none may fall back to memory, none may take the others' half-made file
// for a foreign one and move it aside), and every one's write must be in it.
TEST(OpenStore, TenFirstStartsAtOnceAllGetTheFile) {
  constexpr int kGames = 10;
  // The outcome depends on timing, so the race is run five times, each in a fresh folder.
  for (int round = 0; round < 5; ++round) {
    testutil::ScratchDir dir;
    // The folder "datos" does not exist yet either, so the games also race to create it.
    const std::string path = dir.File("datos/progress.db");
    int gate[2];
    ASSERT_EQ(pipe(gate), 0);
    std::vector<pid_t> games;
    for (int i = 0; i < kGames; ++i) {
      const pid_t pid = fork();
      ASSERT_GE(pid, 0);
      if (pid == 0) {
        // A read on the pipe reports its end only once every copy of the write end is closed. A
        // child that kept its own copy would wait for itself forever.
        close(gate[1]);
        char c;
        if (read(gate[0], &c, 1) != 0) _exit(20);  // Every game goes when the gate closes.
        std::string message;
        std::unique_ptr<Store> store = OpenStore(path, message);
        if (store->Where() != path) {
          std::fprintf(stderr, "game %d: %s\n", i, message.c_str());
          _exit(10);
        }
        store->Set("jugador" + std::to_string(i), i + 1);
        // Leaves without running the destructors copied from the parent, such as that of dir, or
        // GoogleTest's own exit code.
        _exit(store->LastError().empty() ? 0 : 11);
      }
      games.push_back(pid);
    }
    close(gate[0]);
    // No byte is ever sent: closing the parent's write end, after the children have closed theirs,
    // makes their reads return 0 and lets them all go together.
    close(gate[1]);
    for (const pid_t pid : games) {
      int status = 0;
      ASSERT_EQ(waitpid(pid, &status, 0), pid);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
    }
    EXPECT_TRUE(AsideEntries(dir.Path() / "datos").empty()) << "round " << round;
    SqliteOpenResult opened = SqliteStore::Open(path);
    ASSERT_TRUE(opened.store) << opened.reason;
    // Each game writes a key of its own, jugador0 to jugador9, so ten entries mean that no write
    // was lost.
    EXPECT_EQ(opened.store->All().size(), static_cast<std::size_t>(kGames)) << "round " << round;
  }
}

// Makes `dir` read-only for this process and its children: a read-only bind mount of it in a
// mount namespace of our own (root ignores file modes), or its modes for anyone else. False
// when neither can be had here.
bool MakeReadOnly(const fs::path& dir) {
  if (geteuid() == 0) {
    const std::string d = dir.string();
    // The order matters. The process first gets its own mount namespace, then makes all mounts in
    // it private so that nothing spreads back to the system, then binds the folder onto itself to
    // turn it into a mount point. Read-only needs the separate remount because a plain bind
    // ignores that flag.
    if (unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount(d.c_str(), d.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
        mount(nullptr, d.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
      return false;
    }
  } else {
    for (const auto& entry : fs::directory_iterator(dir)) {
      fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::group_read);
    }
    // Execute permission stays, since without it the files inside could not be opened even for
    // reading.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  }
  // Trying to create a file shows whether the steps above had any effect here.
  std::ofstream probe(dir / "probe");
  return !probe;
}

// A save on read-only media: its progress is read, the player is told nothing will be saved,
// and the game's writes stay for the session only. The file is not touched.
TEST(OpenStore, ASaveOnReadOnlyMediaIsReadAndSaysItWillNotBeSaved) {
  testutil::ScratchDir dir;
  // A folder of its own, so that the scratch folder around it stays writable.
  const fs::path media = dir.Path() / "media";
  fs::create_directory(media);
  const std::string path = (media / "progress.db").string();
  {
    SqliteOpenResult opened = SqliteStore::Open(path);
    ASSERT_TRUE(opened.store) << opened.reason;
    const StoreBatch save(*opened.store);
    opened.store->Set("Nivel0", 1);
    opened.store->Set("DosPlayers0", 2);
  }
  const std::string before = ReadBytes(path);
  // The mount namespace belongs to the process that asks for it, so the work is done in a child
  // and the parent keeps its normal view. Code 77 means the folder could not be made read-only;
  // the other codes name the check that failed.
  const int code = testutil::RunInChild([&] {
    if (!MakeReadOnly(media)) return 77;
    std::string message;
    std::unique_ptr<Store> store = OpenStore(path, message);
    if (store->Where() != path) {
      std::fprintf(stderr, "%s\n", message.c_str());
      return 10;
    }
    if (store->Get("Nivel0") != 1 || store->Get("DosPlayers0") != 2) return 11;
    if (!Contains(message, "nothing will be saved") || store->Notice() != message) return 12;
    store->Set("Nivel1", 1);
    if (store->Get("Nivel1") != 1) return 13;
    if (!Contains(store->LastError(), "can only be read")) return 14;
    return 0;
  });
  // Changed file modes outlive the child, unlike its mounts, so they are put back here. This comes
  // before the skip so that a skipped run restores them too.
  fs::permissions(media, fs::perms::owner_all);
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  if (code == 77) GTEST_SKIP() << "no way to make a folder read-only here";
  EXPECT_EQ(code, 0);
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_TRUE(AsideEntries(media).empty());
}

}  // namespace
