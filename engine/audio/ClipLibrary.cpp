#include "engine/audio/ClipLibrary.h"

#include <algorithm>
#include <filesystem>

#include "engine/audio/ClipRecipes.h"
#include "engine/audio/Wav.h"

namespace derrape {

namespace fs = std::filesystem;

std::vector<std::string> ClipLibrary::Load(const std::string& contentDir) {
  std::vector<std::string> problems;
  const fs::path dir = fs::path(contentDir) / "sounds";
  const fs::path recipes = dir / "recipes.json";
  std::error_code ec;
  if (fs::exists(recipes, ec)) {
    for (const Recipe& r : LoadRecipes(recipes.string(), problems)) Add(MakeClip(r));
  } else {
    problems.push_back(recipes.string() + ": not found; no sounds made from recipes");
  }
  if (!fs::is_directory(dir, ec)) return problems;
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    if (e.path().extension() == ".wav") files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& f : files) {
    ClipData clip;
    std::string error;
    if (ReadWav(f.string(), clip, error)) {
      Add(std::move(clip));
    } else {
      problems.push_back(error + "; skipped");
    }
  }
  return problems;
}

const ClipData& ClipLibrary::Add(ClipData clip) {
  std::string name = clip.name;
  return clips_.insert_or_assign(std::move(name), std::move(clip)).first->second;
}

const ClipData* ClipLibrary::Find(std::string_view name) const {
  const auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : &it->second;
}

const ClipData& ClipLibrary::Get(std::string_view name, std::string* problem) const {
  if (const ClipData* c = Find(name)) return *c;
  if (problem) *problem = "no sound called '" + std::string(name) + "'; playing silence";
  return silence_;
}

std::vector<std::string> ClipLibrary::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, clip] : clips_) names.push_back(name);
  return names;
}

}  // namespace derrape
