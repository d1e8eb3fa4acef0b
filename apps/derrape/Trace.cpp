/*
 * Opens the trace file once before the run, then appends a line of JSON on each K-th frame until a
 * write fails.
 */
#include "apps/derrape/Trace.h"

#include <filesystem>

#include "engine/content/Report.h"
#include "engine/core/World.h"

namespace derrape {

std::string Trace::Open(const std::string& path, int every) {
  namespace fs = std::filesystem;
  const std::string what = "--trace " + path + ": ";
  // Frame() divides by this number, so zero must not get through.
  if (every < 1) return what + "--trace-every must be at least 1";
  std::error_code ec;
  const fs::path parent = fs::path(path).parent_path();
  if (!parent.empty() && !fs::is_directory(parent, ec))
    return what + "the folder \"" + parent.string() + "\" does not exist";
  if (fs::is_directory(path, ec)) return what + "is a folder, not a file";
  // Empties an earlier trace of the same name, hence after the checks above.
  out_.open(path, std::ios::binary | std::ios::trunc);
  if (!out_) return what + "cannot be written";
  path_ = path;
  every_ = every;
  return "";
}

std::string Trace::Frame(World& world, const std::vector<std::string>& watch, int frame) {
  if (!Active() || frame % every_ != 0) return "";
  // The stream buffers, so a full disk may show up some lines later.
  out_ << TraceLine(world, watch).dump() << '\n';
  if (!out_) {
    out_.close();  // Said once; the run goes on without its trace.
    return "--trace " + path_ + ": write failed";
  }
  return "";
}

}  // namespace derrape
