#pragma once
// Moving a bad progress file out of the way, keeping it for the player instead of deleting it.
#include <string>

namespace derrape {

// The current UTC time as 20240131T235959Z, for names of files moved aside.
std::string UtcStamp();

// Renames `path` to `<path>.damaged-<stamp>`, adding -1, -2, ... when that name is taken:
// nothing is ever overwritten. Its -wal and -journal logs, which hold its latest writes, go
// with it; empty ones and the -shm index are removed.
// Answers the new name, or empty with `error` set when the move failed.
std::string MoveAside(const std::string& path, const std::string& stamp, std::string& error);

}  // namespace derrape
