#pragma once
// Every clip the game can play, made once at start and looked up by name: the recipes of
// content/sounds/recipes.json, then content/sounds/*.wav (a recorded file replaces the recipe
// of the same name).
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/ClipData.h"

namespace derrape {

class ClipLibrary {
 public:
  // Makes the recipes and reads the WAV files under `contentDir`/sounds; returns the problems
  // (a bad recipe or file is skipped, the rest still load).
  std::vector<std::string> Load(const std::string& contentDir);
  // Adds or replaces a clip (tests and code-made sounds).
  const ClipData& Add(ClipData clip);

  const ClipData* Find(std::string_view name) const;
  // The clip called `name`, or an empty (silent) clip when there is none; then `problem`, if
  // given, says so.
  const ClipData& Get(std::string_view name, std::string* problem = nullptr) const;
  std::vector<std::string> Names() const;

 private:
  // std::map: clip addresses stay put as clips are added, so players may keep pointers.
  std::map<std::string, ClipData, std::less<>> clips_;
  ClipData silence_;
};

}  // namespace derrape
