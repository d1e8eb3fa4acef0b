#include "engine/store/SqliteStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <utility>

namespace derrape {
namespace {

// Long enough to ride out another process's checkpoint, short enough not to hang start-up.
constexpr int kBusyTimeoutMs = 2000;

std::string CreateSchemaSql() {
  return "BEGIN IMMEDIATE;"
         "CREATE TABLE IF NOT EXISTS entries("
         "  key TEXT PRIMARY KEY NOT NULL,"
         "  value INTEGER NOT NULL) WITHOUT ROWID;"
         "PRAGMA application_id = " +
         std::to_string(SqliteStore::kApplicationId) +
         ";"
         "PRAGMA user_version = " +
         std::to_string(SqliteStore::kSchemaVersion) +
         ";"
         "COMMIT;";
}

constexpr const char* kUpsert =
    "INSERT INTO entries(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* kDeleteAll = "DELETE FROM entries";
constexpr const char* kSelectAll = "SELECT key, value FROM entries";

std::string Describe(sqlite3* db, int rc) {
  std::string text = sqlite3_errstr(rc);
  const char* detail = db ? sqlite3_errmsg(db) : nullptr;
  if (detail && text != detail) text += std::string(": ") + detail;
  return text;
}

// Not-a-database and corruption mean the bytes are bad; anything else (no access, locked,
// out of memory) says nothing about the file and must not get it moved aside.
StoreFileProblem Classify(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? StoreFileProblem::kDamaged
                                                               : StoreFileProblem::kUnusable;
}

SqliteOpenResult Fail(StoreFileProblem problem, std::string reason) {
  SqliteOpenResult result;
  result.problem = problem;
  result.reason = std::move(reason);
  return result;
}

SqliteOpenResult FailWith(sqlite3* db, int rc, const std::string& during) {
  return Fail(Classify(rc), during + ": " + Describe(db, rc));
}

// Runs a statement that answers one row and calls `read` on it.
template <typename Read>
int QueryRow(sqlite3* db, const char* sql, Read read) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(raw);
  if (rc == SQLITE_ROW) {
    read(raw);
    rc = SQLITE_OK;
  } else if (rc == SQLITE_DONE) {
    rc = SQLITE_OK;
  }
  sqlite3_finalize(raw);
  return rc;
}

int QueryInt(sqlite3* db, const char* sql, long long& out) {
  out = 0;
  return QueryRow(db, sql, [&](sqlite3_stmt* s) { out = sqlite3_column_int64(s, 0); });
}

int QueryText(sqlite3* db, const char* sql, std::string& out) {
  out.clear();
  return QueryRow(db, sql, [&](sqlite3_stmt* s) {
    const unsigned char* text = sqlite3_column_text(s, 0);
    if (text) out.assign(reinterpret_cast<const char*>(text), sqlite3_column_bytes(s, 0));
  });
}

int ClampToInt(long long v) {
  if (v < INT_MIN) return INT_MIN;
  if (v > INT_MAX) return INT_MAX;
  return static_cast<int>(v);
}

// Reads every row; a file edited by hand may hold odd types, which read as text and integers.
int LoadAll(sqlite3* db, std::map<std::string, int>& out) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, kSelectAll, -1, &raw, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    const unsigned char* key = sqlite3_column_text(raw, 0);
    const int size = sqlite3_column_bytes(raw, 0);
    std::string k = key ? std::string(reinterpret_cast<const char*>(key), size) : std::string();
    out[std::move(k)] = ClampToInt(sqlite3_column_int64(raw, 1));
  }
  sqlite3_finalize(raw);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Tells whether the file holds a store of ours that this version can use.
SqliteOpenResult Inspect(sqlite3* raw) {
  int rc = SQLITE_OK;
  // The first read of the header tells a database from other bytes.
  long long appId = 0;
  long long version = 0;
  if ((rc = QueryInt(raw, "PRAGMA application_id", appId)) != SQLITE_OK ||
      (rc = QueryInt(raw, "PRAGMA user_version", version)) != SQLITE_OK) {
    return FailWith(raw, rc, "cannot read the header");
  }
  std::string check;
  if ((rc = QueryText(raw, "PRAGMA quick_check(1)", check)) != SQLITE_OK) {
    return FailWith(raw, rc, "integrity check failed");
  }
  if (check != "ok") {
    std::replace(check.begin(), check.end(), '\n', ' ');
    return Fail(StoreFileProblem::kDamaged, "integrity check: " + check);
  }

  if (appId == SqliteStore::kApplicationId) {
    if (version > SqliteStore::kSchemaVersion) {
      return Fail(StoreFileProblem::kUnusable, "written by a newer version of the game (layout " +
                                                   std::to_string(version) + ")");
    }
  } else {
    long long tables = 0;
    if ((rc = QueryInt(raw, "SELECT count(*) FROM sqlite_schema", tables)) != SQLITE_OK) {
      return FailWith(raw, rc, "cannot list tables");
    }
    // A database with no marker and nothing in it is one we may take over (an empty file).
    if (appId != 0 || tables > 0) {
      return Fail(StoreFileProblem::kDamaged, "another program's database");
    }
  }

  return {};
}

// Write-ahead logging, full syncs and our table: writes, so only for a file we accepted.
SqliteOpenResult Configure(sqlite3* raw) {
  int rc = SQLITE_OK;
  std::string mode;
  if ((rc = QueryText(raw, "PRAGMA journal_mode = WAL", mode)) != SQLITE_OK) {
    return FailWith(raw, rc, "cannot switch to write-ahead logging");
  }
  // In WAL mode FULL syncs the log on every commit, so each write survives a power cut.
  if ((rc = sqlite3_exec(raw, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr)) !=
      SQLITE_OK) {
    return FailWith(raw, rc, "cannot set synchronous writes");
  }
  if ((rc = sqlite3_exec(raw, CreateSchemaSql().c_str(), nullptr, nullptr, nullptr)) != SQLITE_OK) {
    return FailWith(raw, rc, "cannot create the table");
  }
  return {};
}

}  // namespace

void SqliteStore::DbCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqliteStore::StatementFinalizer::operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }

SqliteStore::SqliteStore(std::string path, Db db, Statement set, Statement clear,
                         std::map<std::string, int> cache)
    : path_(std::move(path)),
      db_(std::move(db)),
      set_(std::move(set)),
      clear_(std::move(clear)),
      cache_(std::move(cache)) {}

SqliteOpenResult SqliteStore::Open(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    return Fail(StoreFileProblem::kDamaged, "a folder is where the file should be");
  }
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Db db(raw);  // Even a failed open hands back a handle that must be closed.
  if (rc != SQLITE_OK) return FailWith(raw, rc, "cannot open");
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  // Until the file proves ours, closing must not fold its log into it: a file we reject is
  // moved aside (or left) exactly as it was found.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  if (SqliteOpenResult checked = Inspect(raw); checked.problem != StoreFileProblem::kNone) {
    return checked;
  }
  if (SqliteOpenResult setUp = Configure(raw); setUp.problem != StoreFileProblem::kNone) {
    return setUp;
  }

  // Our marker on a table of another shape: the statements do not fit it.
  sqlite3_stmt* set = nullptr;
  sqlite3_stmt* clear = nullptr;
  rc = sqlite3_prepare_v3(raw, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &set, nullptr);
  Statement setStatement(set);
  if (rc == SQLITE_OK) {
    rc = sqlite3_prepare_v3(raw, kDeleteAll, -1, SQLITE_PREPARE_PERSISTENT, &clear, nullptr);
  }
  Statement clearStatement(clear);
  if (rc != SQLITE_OK) {
    return Fail(StoreFileProblem::kDamaged, "unexpected table layout: " + Describe(raw, rc));
  }

  std::map<std::string, int> cache;
  if ((rc = LoadAll(raw, cache)) != SQLITE_OK) return FailWith(raw, rc, "cannot read the values");
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

  SqliteOpenResult result;
  result.store.reset(new SqliteStore(path, std::move(db), std::move(setStatement),
                                     std::move(clearStatement), std::move(cache)));
  return result;
}

int SqliteStore::Get(const std::string& key) {
  auto it = cache_.find(key);
  return it == cache_.end() ? 0 : it->second;
}

void SqliteStore::Set(const std::string& key, int value) {
  cache_[key] = value;
  sqlite3_stmt* s = set_.get();
  int rc = sqlite3_bind_text64(s, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  if (rc == SQLITE_OK) rc = sqlite3_bind_int(s, 2, value);
  if (rc == SQLITE_OK) rc = RunWrite(s);
  sqlite3_clear_bindings(s);
  if (rc != SQLITE_DONE) lastError_ = "could not save \"" + key + "\": " + Describe(db_.get(), rc);
}

void SqliteStore::DeleteAll() {
  cache_.clear();
  const int rc = RunWrite(clear_.get());
  if (rc != SQLITE_DONE)
    lastError_ = "could not delete the saved values: " + Describe(db_.get(), rc);
}

int SqliteStore::RunWrite(sqlite3_stmt* s) {
  const int rc = sqlite3_step(s);
  sqlite3_reset(s);
  return rc;
}

}  // namespace derrape
