// The SQLite store: what reaches the file, across processes and when writes fail.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>
#include <string>

#include "engine/store/SqliteStore.h"
#include "tests/engine/store/ChildProcess.h"
#include "tests/support/ScratchDir.h"

using namespace derrape;
using testutil::RunInChild;

namespace {

// Checks what SqliteStore leaves in its file by writing through one store and reading through
// another. Tests close a store by letting its pointer go, then open the same path again, open it
// with a plain sqlite3 connection, or fork a child that plays a second run of the game. A child
// reports through its exit code, a different number for each step that can fail, since a failed
// expectation inside it would not reach the parent's results.
class SqliteStoreTest : public ::testing::Test {
 protected:
  // The caller owns the store, so in a statement such as OpenOk()->Set("a", 1) it is destroyed at
  // the semicolon, before the next line touches the file.
  std::unique_ptr<SqliteStore> OpenOk() {
    SqliteOpenResult opened = SqliteStore::Open(path_);
    EXPECT_EQ(opened.problem, StoreFileProblem::kNone) << opened.reason;
    return std::move(opened.store);
  }

  // Must stay declared before path_, whose initializer calls dir_.File; members are built in the
  // order they are declared.
  testutil::ScratchDir dir_;
  std::string path_ = dir_.File("progress.db");
};

TEST_F(SqliteStoreTest, ValuesAndDeletionSurviveReopening) {
  using namespace std::string_literals;
  // The s suffix keeps the zero byte, so "a\0b" is a key of three bytes. If a key were cut at its
  // first zero byte, it would collide with "a" and one of the values 2 and 1 would be lost.
  const std::map<std::string, int> kept = {
      {"it's \"here\"", 5}, {"ñandú 🏁", -9}, {"a\0b"s, 2}, {"a", 1}};
  {
    auto store = OpenOk();
    store->Set("gone", 1);
    store->DeleteAll();
    for (const auto& [key, value] : kept) store->Set(key, value);
  }
  // Comparing the whole map also proves that "gone" did not come back.
  EXPECT_EQ(OpenOk()->All(), kept);
}

TEST_F(SqliteStoreTest, FileCarriesOurMarkerAndWriteAheadLog) {
  OpenOk()->Set("a", 1);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  auto query = [&](const char* sql) {
    sqlite3_stmt* s = nullptr;
    std::string out;
    // Yields the first column of the first row, or an empty string when the query fails. The text
    // is copied into out before sqlite3_finalize, which frees SQLite's own buffer.
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
      out = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    sqlite3_finalize(s);
    return out;
  };
  EXPECT_EQ(query("PRAGMA application_id"), std::to_string(SqliteStore::kApplicationId));
  EXPECT_EQ(query("PRAGMA user_version"), std::to_string(SqliteStore::kSchemaVersion));
  // WAL mode is recorded in the database file itself, so a separate connection sees it too.
  EXPECT_EQ(query("PRAGMA journal_mode"), "wal");
  sqlite3_close(db);
}

// The child never closes its store: what it wrote must already be in the file.
TEST_F(SqliteStoreTest, ChildWritesAreSeenByTheParent) {
  const int code = RunInChild([&] {
    SqliteOpenResult opened = SqliteStore::Open(path_);
    if (!opened.store) return 10;
    opened.store->Set("vueltas", 3);
    opened.store->Set("récord", 5999);
    _exit(opened.store->LastError().empty() ? 0 : 11);  // The store is never closed.
    return 12;
  });
  ASSERT_EQ(code, 0);
  EXPECT_EQ(OpenOk()->All(), (std::map<std::string, int>{{"récord", 5999}, {"vueltas", 3}}));
}

TEST_F(SqliteStoreTest, ParentWritesAreSeenByTheChild) {
  {
    auto store = OpenOk();
    store->Set("nivel", 12);
    store->Set("borrar", 1);
  }
  {
    auto store = OpenOk();
    store->DeleteAll();
    store->Set("nivel", 13);
  }
  // Both of the parent's stores are closed by now: an open SQLite connection must not be carried
  // across a fork.
  const int code = RunInChild([&] {
    SqliteOpenResult opened = SqliteStore::Open(path_);
    if (!opened.store) return 10;
    return opened.store->All() == std::map<std::string, int>{{"nivel", 13}} ? 0 : 11;
  });
  EXPECT_EQ(code, 0);
}

// A file-size limit stands in for a full disk: the write fails, nothing crashes, the game
// keeps the value for this session, and what was saved before stays readable.
TEST_F(SqliteStoreTest, FailedWriteIsRememberedAndTheValueKept) {
  const int code = RunInChild([&] {
    // Going over the file-size limit raises SIGXFSZ, which kills the process by default. With the
    // signal ignored the write returns an error instead, and the store gets to handle it.
    std::signal(SIGXFSZ, SIG_IGN);
    SqliteOpenResult opened = SqliteStore::Open(path_);
    if (!opened.store) return 10;
    SqliteStore& store = *opened.store;
    store.Set("antes", 7);
    if (!store.LastError().empty()) return 11;
    // The hard limit is lowered too, and an unprivileged process cannot raise it again, so this
    // has to happen in the child. At about 3,000 bytes a key, some 22 keys exceed 64 KiB, far
    // fewer than the 1000 tries.
    const rlimit limit{64 * 1024, 64 * 1024};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 12;
    for (int i = 0; i < 1000; ++i) {
      const std::string key = std::to_string(i) + std::string(3000, 'x');
      store.Set(key, i);
      if (!store.LastError().empty()) {
        if (store.LastError().find("could not save") == std::string::npos) return 13;
        if (store.Get(key) != i || store.Get("antes") != 7) return 14;
        store.DeleteAll();  // Fails too, but must not crash either.
        return store.All().empty() ? 0 : 15;
      }
    }
    return 16;  // The limit never bit.
  });
  ASSERT_EQ(code, 0);
  // The child's DeleteAll emptied only its own view of the values; the 7 saved before the limit
  // must still be in the file.
  EXPECT_EQ(OpenOk()->Get("antes"), 7);
}

TEST_F(SqliteStoreTest, NewerLayoutIsLeftAlone) {
  OpenOk()->Set("a", 1);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "PRAGMA user_version = 99", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  SqliteOpenResult opened = SqliteStore::Open(path_);
  EXPECT_EQ(opened.problem, StoreFileProblem::kUnusable);
  EXPECT_NE(opened.reason.find("newer version"), std::string::npos) << opened.reason;
}

// Another running copy of the game holds the file: not damage, so never moved aside.
TEST_F(SqliteStoreTest, LockedFileIsUnusableNotDamaged) {
  OpenOk()->Set("a", 1);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  // Keeps the write lock until the ROLLBACK below, as a second copy of the game in the middle of a
  // save would.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  // A wait of zero makes the open give up at once instead of waiting for the lock.
  SqliteOpenResult opened = SqliteStore::Open(path_, std::chrono::milliseconds(0));
  EXPECT_EQ(opened.problem, StoreFileProblem::kUnusable) << opened.reason;
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
}

}  // namespace
