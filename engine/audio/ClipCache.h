#pragma once
// Made clips kept on disk between runs, one file per clip in a folder of the player's cache
// (the app names it), so a start plays its sounds without making them again. A file is used
// only for the recipe and synthesiser that made it (ClipFile.h); a stale or damaged one is made
// again and replaced, with a line in the log. Files are written whole or not at all: to a
// temporary file first, renamed over the old one, so a reader (another game running) never sees
// half a file. A folder that cannot be written is said once; the sounds are then made each run.
#include <optional>
#include <string>

#include "engine/audio/ClipData.h"
#include "engine/audio/ClipRecipes.h"

namespace derrape {

class Log;

class ClipCache {
 public:
  // `log` outlives the cache.
  ClipCache(std::string folder, Log& log) : folder_(std::move(folder)), log_(log) {}

  // The recipe's clip as cached, or nullopt (no file, or a stale or damaged one, then said).
  std::optional<ClipData> Load(const Recipe& recipe);
  // Keeps `clip`, made from `recipe`, for the next run.
  void Store(const Recipe& recipe, const ClipData& clip);
  // The cached clip, or the recipe made now and stored.
  ClipData Get(const Recipe& recipe);

  // The file a recipe's clip is kept in: its name, with any character other than letters,
  // digits, '-' and '_' replaced (then the name's hash added, so names stay apart).
  std::string FileFor(const std::string& name) const;
  const std::string& Folder() const { return folder_; }

 private:
  std::string folder_;
  Log& log_;
  bool writeFailed_ = false;  // Said once.
};

}  // namespace derrape
