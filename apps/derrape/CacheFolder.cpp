#include "apps/derrape/CacheFolder.h"

#include <cstdlib>

namespace derrape {

std::string CacheFolder(const std::string& what) {
  std::string dir;
  // Only an absolute cache folder is taken from the environment; a relative one would land
  // wherever the game happened to be started.
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/') {
    dir = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    dir = std::string(home) + "/.cache";
  }
  return dir.empty() ? std::string() : dir + "/derrape/" + what;
}

}  // namespace derrape
