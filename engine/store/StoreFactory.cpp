/*
 * Picks where progress is kept, falling back to memory when no file can be used. OpenStore clears
 * the message, lets Choose try the named file or the default paths in turn, then attaches the
 * collected text to the store as its notice. A failed attempt in OpenFile adds its reason to that
 * shared message and returns null, which sends Choose on to the next path or to memory.
 */
#include "engine/store/StoreFactory.h"

#include <cstdlib>
#include <filesystem>

#include "engine/store/MemoryStore.h"
#include "engine/store/MoveAside.h"
#include "engine/store/SqliteStore.h"

namespace derrape {
namespace {

namespace fs = std::filesystem;

// An absolute folder from the environment, or empty.
fs::path EnvFolder(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return {};
  fs::path folder(value);
  return folder.is_absolute() ? folder : fs::path();
}

void AddLine(std::string& message, const std::string& line) {
  if (!message.empty()) message += '\n';
  message += line;
}

// The file store at `path`, or null (with the reason in `message`) when it cannot be had.
std::unique_ptr<Store> OpenFile(const std::string& path, std::string& message) {
  const fs::path parent = fs::path(path).parent_path();
  std::error_code ec;
  // This overload reports failure through ec instead of throwing, and a folder that already exists
  // leaves ec clear. A bare file name has no parent, so nothing is created.
  if (!parent.empty()) fs::create_directories(parent, ec);
  if (ec) {
    AddLine(message, "Cannot create the folder " + parent.string() + ": " + ec.message() + ".");
    return nullptr;
  }
  SqliteOpenResult opened = SqliteStore::Open(path);
  // Only kDamaged leads to a move. The second Open then creates a new file at the path, and its
  // result replaces the first, so the checks below judge whichever open came last.
  if (opened.problem == StoreFileProblem::kDamaged) {
    std::string error;
    const std::string aside = MoveAside(path, UtcStamp(), error);
    if (aside.empty()) {
      AddLine(message, "Progress file " + path + " was damaged/unreadable (" + opened.reason +
                           ") and could not be moved aside: " + error + ".");
      return nullptr;
    }
    AddLine(message, "Progress file " + path + " was damaged/unreadable (" + opened.reason +
                         "); moved aside to " + aside + "; starting with empty progress.");
    opened = SqliteStore::Open(path);
  }
  if (opened.problem == StoreFileProblem::kForeign) {
    AddLine(message,
            "Cannot keep progress in " + path + ": " + opened.reason + "; it was left untouched.");
    return nullptr;
  }
  if (opened.problem != StoreFileProblem::kNone) {
    AddLine(message, "Cannot use the progress file " + path + ": " + opened.reason + ".");
    return nullptr;
  }
  if (opened.store->ReadOnly()) {
    AddLine(message, "Progress file " + path +
                         " can only be read (read-only media or no permission): your progress "
                         "is loaded, but nothing will be saved this session.");
  }
  // A member of a local is not moved implicitly, so the move must be spelled out; it also converts
  // to the base pointer.
  return std::move(opened.store);
}

std::unique_ptr<Store> InMemory(std::string& message) {
  AddLine(message, "Progress is kept in memory only and will not be saved this session.");
  return std::make_unique<MemoryStore>();
}

}  // namespace

std::vector<std::string> DefaultStorePaths() {
  std::vector<std::string> paths;
  if (fs::path data = EnvFolder("XDG_DATA_HOME"); !data.empty()) {
    paths.push_back((data / "derrape" / "progress.db").string());
  }
  if (fs::path home = EnvFolder("HOME"); !home.empty()) {
    paths.push_back((home / ".local" / "share" / "derrape" / "progress.db").string());
  }
  return paths;
}

namespace {

// Asking for "memory" adds no message, unlike the InMemory fallback. A named file that fails goes
// to memory without trying the defaults.
std::unique_ptr<Store> Choose(const std::string& where, std::string& message) {
  if (where == "memory") return std::make_unique<MemoryStore>();
  if (!where.empty()) {
    if (auto store = OpenFile(where, message)) return store;
    return InMemory(message);
  }
  const std::vector<std::string> paths = DefaultStorePaths();
  if (paths.empty()) AddLine(message, "Neither XDG_DATA_HOME nor HOME names a folder.");
  // With XDG_DATA_HOME=/a and HOME=/b, /a/derrape/progress.db comes first; if it fails, its reason
  // stays in the message even when the file under /b opens.
  for (const std::string& path : paths) {
    if (auto store = OpenFile(path, message)) return store;
  }
  return InMemory(message);
}

}  // namespace

std::unique_ptr<Store> OpenStore(const std::string& where, std::string& message) {
  message.clear();
  std::unique_ptr<Store> store = Choose(where, message);
  store->SetNotice(message);
  return store;
}

}  // namespace derrape
