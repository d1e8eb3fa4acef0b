#pragma once
// Every clip the game can play, looked up by name: the recipes of content/sounds/recipes.json,
// then content/sounds/*.wav (a recorded file replaces the recipe of the same name). A recipe's
// samples are made the first time they are asked for (or read from a ClipCache, when one is
// given): a run that plays nothing aloud (headless, muted) needs only each clip's length, which
// is known without making them.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/ClipData.h"
#include "engine/audio/ClipRecipes.h"

namespace derrape {

class ClipCache;

class ClipLibrary {
 public:
  // Reads the recipes and the WAV files under `contentDir`/sounds; returns the problems (a bad
  // recipe or file is skipped, the rest still load).
  std::vector<std::string> Load(const std::string& contentDir);
  // Adds or replaces a clip (tests and code-made sounds).
  const ClipData& Add(ClipData clip);
  // Adds or replaces a clip to be made from `recipe` when first needed.
  void AddRecipe(Recipe recipe);
  // From now on recipes are taken from `cache` (which outlives the library), made and stored
  // there when it has none; null: made each time.
  void SetCache(ClipCache* cache) { cache_ = cache; }

  // The clip with its samples (made now if they were not yet).
  const ClipData* Find(std::string_view name) const;
  // The clip called `name`, or an empty (silent) clip when there is none; then `problem`, if
  // given, says so.
  const ClipData& Get(std::string_view name, std::string* problem = nullptr) const;
  // The clip's length in seconds at pitch 1 (0 for an empty clip), without making its samples;
  // nullopt when there is no such clip.
  std::optional<double> Seconds(std::string_view name) const;
  std::vector<std::string> Names() const;
  // Clips whose samples have been made so far (files and added clips count as made).
  std::size_t Made() const;

 private:
  struct Entry {
    mutable ClipData clip;
    mutable std::optional<Recipe> recipe;  // Until the samples are made from it.
    std::size_t samples = 0;               // The clip's length, made or not.
  };
  const ClipData& Ready(const Entry& e) const;

  // std::map: clip addresses stay put as clips are added, so players may keep pointers.
  std::map<std::string, Entry, std::less<>> clips_;
  ClipData silence_;
  ClipCache* cache_ = nullptr;
};

}  // namespace derrape
