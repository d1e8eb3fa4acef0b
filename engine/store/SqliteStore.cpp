#include "engine/store/SqliteStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "engine/store/SaveChecks.h"

namespace derrape {
namespace {

namespace fs = std::filesystem;

// Each statement waits at most this long for another copy of the game to let go of the file;
// opening tries again until its patience runs out.
constexpr std::chrono::milliseconds kBusyTimeout{2000};
constexpr auto kRetryPause = std::chrono::milliseconds(20);
constexpr std::size_t kHeaderSize = 100;
constexpr std::uintmax_t kLogHeaderSize = 32;  // A write-ahead log's own header; frames follow.

struct Finalizer {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalizer>;

int Prepare(sqlite3* db, const char* sql, Statement& out) {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  out.reset(raw);
  return rc;
}

int Exec(sqlite3* db, const std::string& sql) {
  return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
}

std::string Describe(sqlite3* db, int rc) {
  std::string text = sqlite3_errstr(rc);
  const char* detail = db ? sqlite3_errmsg(db) : nullptr;
  if (detail && text != detail) text += std::string(": ") + detail;
  return text;
}

int Primary(int rc) { return rc & 0xff; }

// Another connection holds the file: worth waiting for.
bool IsBusy(int rc) {
  const int p = Primary(rc);
  return p == SQLITE_BUSY || p == SQLITE_LOCKED || p == SQLITE_PROTOCOL;
}

// The bytes are not a sound database.
bool IsBadBytes(int rc) {
  const int p = Primary(rc);
  return p == SQLITE_NOTADB || p == SQLITE_CORRUPT;
}

// The file or its folder cannot be written (read-only media, no permission).
bool IsCannotWrite(int rc) {
  const int p = Primary(rc);
  return p == SQLITE_READONLY || p == SQLITE_CANTOPEN || p == SQLITE_PERM;
}

// Runs a statement that answers one row and calls `read` on it.
template <typename Read>
int QueryRow(sqlite3* db, const char* sql, Read read) {
  Statement s;
  int rc = Prepare(db, sql, s);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(s.get());
  if (rc == SQLITE_ROW) {
    read(s.get());
    return SQLITE_OK;
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int QueryText(sqlite3* db, const char* sql, std::string& out) {
  out.clear();
  return QueryRow(db, sql, [&](sqlite3_stmt* s) {
    const unsigned char* text = sqlite3_column_text(s, 0);
    if (text) out.assign(reinterpret_cast<const char*>(text), sqlite3_column_bytes(s, 0));
  });
}

int ClampToInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

// Every row as it is in the file; `odd` tells of a key that is not text or a value that is not
// an integer, which the game never writes.
int ReadRows(sqlite3* db, SavedRows& rows, bool& odd) {
  Statement s;
  int rc = Prepare(db, "SELECT key, value, typeof(key), typeof(value) FROM entries", s);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
    std::string k = key ? std::string(key, sqlite3_column_bytes(s.get(), 0)) : std::string();
    const auto* keyType = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 2));
    const auto* valueType = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 3));
    if (!keyType || !valueType || std::strcmp(keyType, "text") != 0 ||
        std::strcmp(valueType, "integer") != 0) {
      odd = true;
    }
    rows[std::move(k)] = sqlite3_column_int64(s.get(), 1);
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// What a file holds, read inside one transaction so that another copy of the game creating it
// at the same moment is seen whole or not at all.
struct Contents {
  long long appId = 0;
  long long version = 0;
  long long tables = 0;
  long long pageSize = 0;
  long long pageCount = 0;
  std::string check;
  bool hasEntries = false;
  std::optional<long long> seal;
  SavedRows rows;
  bool oddRows = false;
};

int ReadContents(sqlite3* db, Contents& c) {
  long long sealTables = 0;
  long long entryTables = 0;
  int rc = QueryRow(db,
                    "SELECT (SELECT application_id FROM pragma_application_id),"
                    " (SELECT user_version FROM pragma_user_version),"
                    " (SELECT page_size FROM pragma_page_size),"
                    " (SELECT page_count FROM pragma_page_count),"
                    " (SELECT count(*) FROM sqlite_schema),"
                    " (SELECT count(*) FROM sqlite_schema WHERE name = 'entries'),"
                    " (SELECT count(*) FROM sqlite_schema WHERE name = 'seal')",
                    [&](sqlite3_stmt* s) {
                      c.appId = sqlite3_column_int64(s, 0);
                      c.version = sqlite3_column_int64(s, 1);
                      c.pageSize = sqlite3_column_int64(s, 2);
                      c.pageCount = sqlite3_column_int64(s, 3);
                      c.tables = sqlite3_column_int64(s, 4);
                      entryTables = sqlite3_column_int64(s, 5);
                      sealTables = sqlite3_column_int64(s, 6);
                    });
  if (rc != SQLITE_OK || (rc = QueryText(db, "PRAGMA integrity_check(1)", c.check)) != SQLITE_OK) {
    return rc;
  }
  c.hasEntries = entryTables > 0;
  if (c.check != "ok" || c.appId != SqliteStore::kApplicationId) return SQLITE_OK;
  if (c.hasEntries && (rc = ReadRows(db, c.rows, c.oddRows)) != SQLITE_OK) return rc;
  if (sealTables > 0) {
    rc = QueryRow(db, "SELECT digest FROM seal WHERE id = 0",
                  [&](sqlite3_stmt* s) { c.seal = sqlite3_column_int64(s, 0); });
  }
  return rc;
}

long long SealValue(const SavedRows& rows) { return static_cast<long long>(SealOf(rows)); }

// The tables of a new file, or the seal added to a file of the first layout.
std::string LayoutSql(bool createEntries, const SavedRows& rows) {
  std::string sql;
  if (createEntries) {
    sql +=
        "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) "
        "WITHOUT ROWID;";
  }
  sql += "CREATE TABLE seal(id INTEGER PRIMARY KEY CHECK (id = 0), digest INTEGER NOT NULL);";
  sql += "INSERT INTO seal VALUES(0, " + std::to_string(SealValue(rows)) + ");";
  sql += "PRAGMA application_id = " + std::to_string(SqliteStore::kApplicationId) + ";";
  sql += "PRAGMA user_version = " + std::to_string(SqliteStore::kSchemaVersion) + ";";
  return sql;
}

// The file or the image being opened, as the checks see it.
class Source {
 public:
  static Source File(std::string path) {
    Source s;
    s.path_ = std::move(path);
    return s;
  }
  static Source Image(std::span<const std::uint8_t> bytes) {
    Source s;
    s.image_ = bytes;
    return s;
  }

  bool IsImage() const { return path_.empty(); }
  const std::string& Path() const { return path_; }
  std::span<const std::uint8_t> ImageBytes() const { return image_; }

  std::vector<std::uint8_t> Header() const {
    if (IsImage()) {
      const std::size_t n = std::min(image_.size(), kHeaderSize);
      return {image_.begin(), image_.begin() + static_cast<std::ptrdiff_t>(n)};
    }
    std::vector<std::uint8_t> header(kHeaderSize);
    std::ifstream in(path_, std::ios::binary);
    in.read(reinterpret_cast<char*>(header.data()), static_cast<std::streamsize>(header.size()));
    header.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return header;
  }
  std::uintmax_t Size() const {
    if (IsImage()) return image_.size();
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path_, ec);
    return ec ? 0 : size;
  }
  bool LogHoldsFrames() const {
    if (IsImage()) return false;
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path_ + "-wal", ec);
    return !ec && size > kLogHeaderSize;
  }

 private:
  std::string path_;
  std::span<const std::uint8_t> image_;
};

// How a file is opened: for writing, or only read (read-only media); `kImmutable` also skips
// the shared index a write-ahead log needs, which read-only media cannot hold.
enum class Access { kReadWrite, kReadOnly, kImmutable };

struct Attempt {
  SqliteOpenResult result;
  bool busy = false;         // Another copy of the game holds the file: try again.
  bool cannotWrite = false;  // Try again opening it for reading only.
  bool write = false;        // Opened for writing.
  std::map<std::string, int> values;
};

Attempt Failed(StoreFileProblem problem, std::string reason) {
  Attempt a;
  a.result.problem = problem;
  a.result.reason = std::move(reason);
  return a;
}

// What a failed SQLite call means for the file.
Attempt FailedWith(const Source& source, sqlite3* db, int rc, const std::string& during) {
  const std::string reason = during + ": " + Describe(db, rc);
  if (IsBusy(rc)) {
    Attempt a = Failed(StoreFileProblem::kUnusable, reason);
    a.busy = true;
    return a;
  }
  if (IsCannotWrite(rc)) {
    Attempt a = Failed(StoreFileProblem::kUnusable, reason);
    a.cannotWrite = true;
    return a;
  }
  if (IsBadBytes(rc)) {
    // Only a file that still says it is ours is moved aside; any other is not ours to touch.
    const std::vector<std::uint8_t> header = source.Header();
    return HeaderIsOurs(header, SqliteStore::kApplicationId)
               ? Failed(StoreFileProblem::kDamaged, reason)
               : Failed(StoreFileProblem::kForeign,
                        "not a save file of this game (" + reason + ")");
  }
  return Failed(StoreFileProblem::kUnusable, reason);
}

// Whether the contents are a save of ours that this version can use; kNone also for a database
// with nothing in it, which is taken over.
std::optional<Attempt> Judge(const Source& source, const Contents& c) {
  if (c.appId != SqliteStore::kApplicationId) {
    if (c.appId == 0 && c.tables == 0 && c.check == "ok") return std::nullopt;
    return Failed(StoreFileProblem::kForeign, "another program's database");
  }
  if (c.version > SqliteStore::kSchemaVersion) {
    return Failed(StoreFileProblem::kUnusable, "written by a newer version of the game (layout " +
                                                   std::to_string(c.version) + ")");
  }
  if (c.check != "ok") {
    std::string check = c.check;
    std::replace(check.begin(), check.end(), '\n', ' ');
    return Failed(StoreFileProblem::kDamaged, "integrity check: " + check);
  }
  const std::string size =
      SizeProblem(source.Size(), static_cast<std::uint64_t>(c.pageSize),
                  static_cast<std::uint64_t>(c.pageCount), source.LogHoldsFrames());
  if (!size.empty()) return Failed(StoreFileProblem::kDamaged, size);
  if (!c.hasEntries) return Failed(StoreFileProblem::kDamaged, "unexpected table layout");
  if (c.oddRows) return Failed(StoreFileProblem::kDamaged, "it holds values the game never writes");
  if (c.version >= 2) {
    if (!c.seal) return Failed(StoreFileProblem::kDamaged, "the seal over its values is missing");
    if (*c.seal != SealValue(c.rows)) {
      return Failed(StoreFileProblem::kDamaged, "its values do not match their seal");
    }
  }
  return std::nullopt;
}

// The path as an SQLite URI, for the read-only ways of opening.
std::string FileUri(const std::string& path, const char* query) {
  std::string uri = "file:";
  for (const char ch : fs::absolute(path).string()) {
    if (ch == '%' || ch == '?' || ch == '#') {
      static const char kHex[] = "0123456789ABCDEF";
      const auto byte = static_cast<unsigned char>(ch);
      uri += '%';
      uri += kHex[byte >> 4];
      uri += kHex[byte & 15];
    } else {
      uri += ch;
    }
  }
  return uri + "?" + query;
}

struct DbHandle {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Handle = std::unique_ptr<sqlite3, DbHandle>;

int OpenHandle(const Source& source, Access access, Handle& out) {
  sqlite3* raw = nullptr;
  int rc = SQLITE_OK;
  if (source.IsImage()) {
    rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE, nullptr);
    out.reset(raw);
    if (rc != SQLITE_OK) return rc;
    const std::span<const std::uint8_t> bytes = source.ImageBytes();
    const auto size = static_cast<sqlite3_int64>(bytes.size());
    auto* copy =
        static_cast<std::uint8_t*>(sqlite3_malloc64(std::max<std::size_t>(1, bytes.size())));
    if (!copy) return SQLITE_NOMEM;
    std::copy(bytes.begin(), bytes.end(), copy);
    // A memory image has no log beside it: a file in write-ahead mode reads as a plain one.
    if (bytes.size() >= kHeaderSize && copy[18] == 2 && copy[19] == 2) copy[18] = copy[19] = 1;
    return sqlite3_deserialize(raw, "main", copy, size, size,
                               SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE);
  }
  if (access == Access::kReadWrite) {
    rc = sqlite3_open_v2(source.Path().c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                         nullptr);
  } else {
    const std::string uri =
        FileUri(source.Path(), access == Access::kReadOnly ? "mode=ro" : "immutable=1");
    rc = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  }
  out.reset(raw);  // Even a failed open hands back a handle that must be closed.
  return rc;
}

// One try at opening; the handle comes back in `db` when it worked.
Attempt TryOpen(const Source& source, Access access, std::chrono::milliseconds wait, Handle& db) {
  int rc = OpenHandle(source, access, db);
  sqlite3* raw = db.get();
  if (rc != SQLITE_OK) return FailedWith(source, raw, rc, "cannot open");
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, static_cast<int>(wait.count()));
  // Until the file proves ours, closing must not fold its log into it: a file we reject is
  // moved aside (or left) exactly as it was found.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  const bool write = access == Access::kReadWrite && sqlite3_db_readonly(raw, "main") == 0;

  // The write lock first: a copy of the game making the file now has finished or not begun.
  if ((rc = Exec(raw, write ? "BEGIN IMMEDIATE" : "BEGIN")) != SQLITE_OK) {
    return FailedWith(source, raw, rc, "cannot read it");
  }
  Contents contents;
  if ((rc = ReadContents(raw, contents)) != SQLITE_OK) {
    return FailedWith(source, raw, rc, "cannot read it");
  }
  if (std::optional<Attempt> bad = Judge(source, contents)) return std::move(*bad);

  const bool empty = contents.appId != SqliteStore::kApplicationId;
  if (write && (empty || contents.version < SqliteStore::kSchemaVersion)) {
    const SavedRows none;
    const std::string sql = LayoutSql(empty, empty ? none : contents.rows);
    if ((rc = Exec(raw, sql)) != SQLITE_OK) return FailedWith(source, raw, rc, "cannot set it up");
  }
  if ((rc = Exec(raw, "COMMIT")) != SQLITE_OK)
    return FailedWith(source, raw, rc, "cannot set it up");

  if (write && !source.IsImage()) {
    // Write-ahead logging with full syncs: each save is on disk when it returns, whole.
    std::string mode;
    if ((rc = QueryText(raw, "PRAGMA journal_mode = WAL", mode)) != SQLITE_OK) {
      return FailedWith(source, raw, rc, "cannot switch to write-ahead logging");
    }
    if ((rc = Exec(raw, "PRAGMA synchronous = FULL")) != SQLITE_OK) {
      return FailedWith(source, raw, rc, "cannot set synchronous writes");
    }
  }
  if (write) sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

  Attempt done;
  done.write = write;
  for (const auto& [key, value] : contents.rows) done.values[key] = ClampToInt(value);
  return done;
}

}  // namespace

void SqliteStore::DbCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

SqliteStore::SqliteStore(std::string path, Db db, bool readOnly, std::map<std::string, int> cache)
    : path_(std::move(path)), db_(std::move(db)), readOnly_(readOnly), cache_(std::move(cache)) {}

SqliteOpenResult SqliteStore::Open(const std::string& path, std::chrono::milliseconds patience) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (fs::is_directory(status)) {
    return {nullptr, StoreFileProblem::kForeign, "it is a folder, not a save file"};
  }
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    return {nullptr, StoreFileProblem::kForeign, "it is not a regular file"};
  }
  const Source source = Source::File(path);
  const auto deadline = std::chrono::steady_clock::now() + patience;
  const std::chrono::milliseconds wait =
      std::clamp(patience, std::chrono::milliseconds(0), kBusyTimeout);
  Access access = Access::kReadWrite;
  for (;;) {
    Handle db;
    Attempt a = TryOpen(source, access, wait, db);
    if (a.busy && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(kRetryPause);
      continue;
    }
    if (a.busy) {
      a.result.reason = "another copy of the game kept it locked (" + a.result.reason + ")";
      return std::move(a.result);
    }
    if (a.cannotWrite && access != Access::kImmutable) {
      access = access == Access::kReadWrite ? Access::kReadOnly : Access::kImmutable;
      continue;
    }
    if (a.result.problem != StoreFileProblem::kNone) return std::move(a.result);
    SqliteOpenResult result;
    result.store.reset(new SqliteStore(path, Db(db.release()), !a.write, std::move(a.values)));
    return result;
  }
}

SqliteOpenResult SqliteStore::OpenImage(std::span<const std::uint8_t> bytes) {
  const Source source = Source::Image(bytes);
  Handle db;
  Attempt a = TryOpen(source, Access::kReadWrite, std::chrono::milliseconds(0), db);
  if (a.result.problem != StoreFileProblem::kNone) return std::move(a.result);
  SqliteOpenResult result;
  result.store.reset(new SqliteStore("image", Db(db.release()), !a.write, std::move(a.values)));
  return result;
}

int SqliteStore::Get(const std::string& key) {
  auto it = cache_.find(key);
  return it == cache_.end() ? 0 : it->second;
}

void SqliteStore::Set(const std::string& key, int value) {
  cache_[key] = value;
  if (batchDepth_ > 0) {
    pending_[key] = value;
    return;
  }
  Save(false, {{key, value}});
}

void SqliteStore::DeleteAll() {
  cache_.clear();
  if (batchDepth_ > 0) {
    pending_.clear();
    clearPending_ = true;
    return;
  }
  Save(true, {});
}

void SqliteStore::EndBatch() {
  if (batchDepth_ == 0 || --batchDepth_ > 0) return;
  if (!clearPending_ && pending_.empty()) return;
  const bool clear = std::exchange(clearPending_, false);
  const std::map<std::string, int> values = std::exchange(pending_, {});
  Save(clear, values);
}

void SqliteStore::Save(bool clearFirst, const std::map<std::string, int>& values) {
  const std::string what = values.empty() ? std::string("could not delete the saved values")
                           : values.size() == 1 && !clearFirst
                               ? "could not save \"" + values.begin()->first + "\""
                               : "could not save " + std::to_string(values.size()) + " values";
  if (readOnly_) {
    lastError_ = what + ": " + path_ + " can only be read";
    return;
  }
  sqlite3* db = db_.get();
  int rc = Exec(db, "BEGIN IMMEDIATE");
  if (rc == SQLITE_OK && clearFirst) rc = Exec(db, "DELETE FROM entries");
  if (rc == SQLITE_OK && !values.empty()) {
    Statement upsert;
    rc = Prepare(db,
                 "INSERT INTO entries(key, value) VALUES(?1, ?2) "
                 "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                 upsert);
    for (auto it = values.begin(); rc == SQLITE_OK && it != values.end(); ++it) {
      rc = sqlite3_bind_text64(upsert.get(), 1, it->first.data(), it->first.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
      if (rc == SQLITE_OK) rc = sqlite3_bind_int(upsert.get(), 2, it->second);
      if (rc == SQLITE_OK) rc = sqlite3_step(upsert.get());
      if (rc == SQLITE_DONE) rc = SQLITE_OK;
      sqlite3_reset(upsert.get());
    }
  }
  // The seal covers what the file holds after this save, whoever wrote the other rows.
  SavedRows rows;
  bool odd = false;
  if (rc == SQLITE_OK) rc = ReadRows(db, rows, odd);
  if (rc == SQLITE_OK) {
    rc = Exec(db, "UPDATE seal SET digest = " + std::to_string(SealValue(rows)) + " WHERE id = 0");
  }
  if (rc == SQLITE_OK) rc = Exec(db, "COMMIT");
  if (rc != SQLITE_OK) {
    lastError_ = what + ": " + Describe(db, rc);
    Exec(db, "ROLLBACK");  // Fails harmlessly when SQLite already rolled it back.
  }
}

}  // namespace derrape
