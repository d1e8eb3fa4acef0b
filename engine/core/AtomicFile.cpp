#include "engine/core/AtomicFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

namespace derrape {

namespace {

namespace fs = std::filesystem;

struct CloseFile {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

std::string Problem(const fs::path& path, std::string_view step, const std::string& why) {
  return path.string() + ": " + std::string(step) + " (" + why + ")";
}

// Writes and flushes the scratch file; false with `error` set.
bool WriteScratch(const fs::path& scratch, const fs::path& path, std::string_view text,
                  std::string& error) {
  File f(std::fopen(scratch.c_str(), "wb"));
  if (!f) {
    error = Problem(path, "cannot be written", std::strerror(errno));
    return false;
  }
  if (std::fwrite(text.data(), 1, text.size(), f.get()) != text.size() ||
      std::fflush(f.get()) != 0 || ::fsync(::fileno(f.get())) != 0) {
    error = Problem(path, "write failed", std::strerror(errno));
    return false;
  }
  if (std::fclose(f.release()) != 0) {
    error = Problem(path, "write failed", std::strerror(errno));
    return false;
  }
  return true;
}

}  // namespace

fs::path AtomicScratchPath(const fs::path& path) {
  fs::path scratch = path;
  scratch += ".writing";
  return scratch;
}

bool WriteFileAtomically(const fs::path& path, std::string_view text, std::string& error) {
  return WriteFileAtomically(path, AtomicScratchPath(path), text, error);
}

bool WriteFileAtomically(const fs::path& path, const fs::path& scratch, std::string_view text,
                         std::string& error) {
  std::error_code ec;
  if (path.has_parent_path()) {
    fs::create_directories(path.parent_path(), ec);
    if (ec) {
      error = Problem(path, "its folder cannot be made", ec.message());
      return false;
    }
  }
  if (!WriteScratch(scratch, path, text, error)) {
    if (!fs::is_directory(scratch, ec)) fs::remove(scratch, ec);
    return false;
  }
  fs::rename(scratch, path, ec);
  if (ec) {
    error = Problem(path, "cannot be replaced", ec.message());
    std::error_code ignored;
    fs::remove(scratch, ignored);
    return false;
  }
  return true;
}

}  // namespace derrape
