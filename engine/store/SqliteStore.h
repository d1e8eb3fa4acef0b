#pragma once
// The store on an SQLite file. One save is one transaction, synced to disk before it returns:
// a batch of writes (StoreBatch) is one save, a lone Set or DeleteAll another, so a kill leaves
// the old values or the new ones, never a mix. Besides SQLite's own checks a file must fit its
// pages and match the seal kept over its values, or it counts as damaged. Reads are answered
// from a copy kept in memory.
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "engine/store/Store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace derrape {

class SqliteStore;

// Why a file could not be opened as our store.
enum class StoreFileProblem {
  kNone,
  kDamaged,   // A save of ours that is corrupt, cut short or altered: safe to move aside.
  kForeign,   // Not a save of ours (a folder, another program's file): never touched.
  kUnusable,  // Cannot be used here now (locked, a newer layout): left alone.
};

struct SqliteOpenResult {
  std::unique_ptr<SqliteStore> store;  // Set exactly when problem is kNone.
  StoreFileProblem problem = StoreFileProblem::kNone;
  std::string reason;  // What was wrong, for the player's message.
};

class SqliteStore final : public Store {
 public:
  // The header marker that says a file is ours, and the layout version it holds.
  static constexpr std::uint32_t kApplicationId = 0x44525250;  // "DRRP"
  static constexpr int kSchemaVersion = 2;                     // 2: the values carry a seal.

  // How long opening waits for another copy of the game that holds the file.
  static constexpr std::chrono::milliseconds kPatience{8000};

  // Opens the file at `path`, creating it when missing; never throws. A file that can only be
  // read (read-only media) opens read-only.
  static SqliteOpenResult Open(const std::string& path,
                               std::chrono::milliseconds patience = kPatience);
  // The same checks on an image of a save file held in memory (how the fuzzer reaches them);
  // the store's writes stay in memory.
  static SqliteOpenResult OpenImage(std::span<const std::uint8_t> bytes);

  int Get(const std::string& key) override;
  void Set(const std::string& key, int value) override;
  void DeleteAll() override;
  std::map<std::string, int> All() override { return cache_; }
  std::string Where() const override { return path_; }
  std::string LastError() const override { return lastError_; }
  void BeginBatch() override { ++batchDepth_; }
  void EndBatch() override;

  // The file could only be read: writes are kept for this session and LastError says so.
  bool ReadOnly() const { return readOnly_; }

 private:
  struct DbCloser {
    void operator()(sqlite3* db) const;
  };
  using Db = std::unique_ptr<sqlite3, DbCloser>;

  SqliteStore(std::string path, Db db, bool readOnly, std::map<std::string, int> cache);
  // Writes the pending changes as one transaction, or notes why they could not be.
  void Save(bool clearFirst, const std::map<std::string, int>& values);

  std::string path_;
  Db db_;
  bool readOnly_ = false;
  std::map<std::string, int> cache_;
  // What a running batch has changed since it began.
  std::map<std::string, int> pending_;
  bool clearPending_ = false;
  int batchDepth_ = 0;
  std::string lastError_;
};

}  // namespace derrape
