#pragma once
// Where the game keeps what it can make again but would rather not at each start (the made
// sounds): $XDG_CACHE_HOME/derrape, else ~/.cache/derrape.
#include <string>

namespace derrape {

// The folder for `what` ("clips") inside the game's cache folder; empty with neither
// XDG_CACHE_HOME (an absolute path) nor HOME set.
std::string CacheFolder(const std::string& what);

}  // namespace derrape
