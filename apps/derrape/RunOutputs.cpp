#include "apps/derrape/RunOutputs.h"

#include <filesystem>
#include <fstream>

#include "apps/derrape/Screenshots.h"

namespace derrape {

namespace {

namespace fs = std::filesystem;

// Makes the file's folders and opens it for writing without changing it; a file that was not
// there before is removed again.
std::string PrepareFile(const char* option, const std::string& path) {
  if (path.empty()) return "";
  const std::string named = std::string(option) + " " + path;
  if (const std::string problem = MakeParentFolders(path); !problem.empty())
    return named + ": cannot make its folder " + problem;
  std::error_code ec;
  if (fs::is_directory(path, ec)) return named + ": is a folder, not a file";
  const bool existed = fs::exists(path, ec);
  bool writable = false;
  {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    writable = static_cast<bool>(out);
  }
  if (!existed) fs::remove(path, ec);
  return writable ? "" : named + ": cannot be written";
}

}  // namespace

std::string PrepareRunOutputs(const Options& options) {
  if (std::string problem = PrepareFile("--report", options.report); !problem.empty())
    return problem;
  if (std::string problem = PrepareFile("--record", options.record); !problem.empty())
    return problem;
  // The demo's --screenshot is a folder of its own pictures; it makes that itself.
  if (options.demo || options.screenshot.empty()) return "";
  const std::string first = options.screenshotEvery > 0
                                ? NumberedPath(options.screenshot, options.screenshotEvery)
                                : options.screenshot;
  return PrepareFile("--screenshot", first);
}

}  // namespace derrape
