#include "engine/store/MoveAside.h"

#include <array>
#include <ctime>
#include <filesystem>

namespace derrape {
namespace {

namespace fs = std::filesystem;

// The logs that carry the old file's last writes. The -shm index only caches what the log
// holds and is rebuilt from it, so it is removed instead.
constexpr std::array<const char*, 2> kCompanions = {"-wal", "-journal"};

// A dangling link counts as taken too: renaming onto it would replace it.
bool Taken(const std::string& name) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(name, ec));
}

bool AnyTaken(const std::string& name) {
  if (Taken(name)) return true;
  for (const char* suffix : kCompanions) {
    if (Taken(name + suffix)) return true;
  }
  return false;
}

}  // namespace

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

std::string MoveAside(const std::string& path, const std::string& stamp, std::string& error) {
  const std::string base = path + ".damaged-" + stamp;
  std::string target = base;
  for (int n = 1; AnyTaken(target); ++n) target = base + "-" + std::to_string(n);

  std::error_code ec;
  fs::rename(path, target, ec);
  if (ec) {
    error = "cannot move " + path + " to " + target + ": " + ec.message();
    return {};
  }
  std::error_code ignored;  // A stale index is checked against its log and rebuilt anyway.
  fs::remove(path + "-shm", ignored);
  for (const char* suffix : kCompanions) {
    const std::string companion = path + suffix;
    if (!Taken(companion)) continue;
    // An empty log holds nothing worth keeping.
    if (fs::is_regular_file(companion, ec) && fs::file_size(companion, ec) == 0 && !ec) {
      fs::remove(companion, ec);
    } else {
      fs::rename(companion, target + suffix, ec);
    }
    if (ec) {
      error = "cannot move " + companion + " aside: " + ec.message();
      return {};
    }
  }
  return target;
}

}  // namespace derrape
