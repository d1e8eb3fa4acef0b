#pragma once
// The store on an SQLite file: every write is on disk when Set or DeleteAll returns.
// One process owns the file at a time; reads are answered from a copy kept in memory.
#include <map>
#include <memory>
#include <string>

#include "engine/store/Store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace derrape {

class SqliteStore;

// Why a file could not be opened as our store.
enum class StoreFileProblem {
  kNone,
  kDamaged,   // Not a database, corrupt, or another program's: safe to move aside.
  kUnusable,  // Cannot be used here now (no access, locked, a newer layout): leave it alone.
};

struct SqliteOpenResult {
  std::unique_ptr<SqliteStore> store;  // Set exactly when problem is kNone.
  StoreFileProblem problem = StoreFileProblem::kNone;
  std::string reason;  // What was wrong, for the player's message.
};

class SqliteStore final : public Store {
 public:
  // The header marker that says a file is ours, and the layout version it holds.
  static constexpr int kApplicationId = 0x44525250;  // "DRRP"
  static constexpr int kSchemaVersion = 1;

  // Opens the file at `path`, creating it when missing; never throws.
  static SqliteOpenResult Open(const std::string& path);

  int Get(const std::string& key) override;
  void Set(const std::string& key, int value) override;
  void DeleteAll() override;
  std::map<std::string, int> All() override { return cache_; }
  std::string Where() const override { return path_; }
  std::string LastError() const override { return lastError_; }

 private:
  struct DbCloser {
    void operator()(sqlite3* db) const;
  };
  struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Db = std::unique_ptr<sqlite3, DbCloser>;
  using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

  SqliteStore(std::string path, Db db, Statement set, Statement clear,
              std::map<std::string, int> cache);
  // Runs a prepared write as its own transaction; SQLITE_DONE when it reached the file.
  int RunWrite(sqlite3_stmt* statement);

  std::string path_;
  Db db_;  // Declared before the statements: they are finalized first.
  Statement set_;
  Statement clear_;
  std::map<std::string, int> cache_;
  std::string lastError_;
};

}  // namespace derrape
