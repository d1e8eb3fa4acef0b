#include "engine/audio/ClipLibrary.h"

#include <algorithm>
#include <filesystem>

#include "engine/audio/ClipCache.h"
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
    for (Recipe& r : LoadRecipes(recipes.string(), problems)) AddRecipe(std::move(r));
  } else {
    problems.push_back(recipes.string() + ": not found; no sounds made from recipes");
  }
  if (!fs::is_directory(dir, ec)) return problems;
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    if (e.path().extension() == ".wav") files.push_back(e.path());
  }
  // Directory order is unspecified; sorting makes the order of loading and of the reported
  // problems repeatable.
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
  // The name and the sample count are taken before `clip` is moved from.
  std::string name = clip.name;
  const std::size_t samples = clip.samples.size();
  // Replacing a clip assigns into the existing map node, so a pointer handed out earlier stays
  // valid but now sees the new content.
  Entry& e = clips_.insert_or_assign(std::move(name), Entry{std::move(clip), std::nullopt, samples})
                 .first->second;
  return e.clip;
}

void ClipLibrary::AddRecipe(Recipe recipe) {
  std::string name = recipe.name;
  Entry e;
  e.clip.name = name;
  e.clip.sampleRate = kClipSampleRate;
  e.samples = ClipSampleCount(recipe);
  e.recipe = std::move(recipe);
  clips_.insert_or_assign(std::move(name), std::move(e));
}

const ClipData& ClipLibrary::Ready(const Entry& e) const {
  if (e.recipe) {
    e.clip = cache_ ? cache_->Get(*e.recipe) : MakeClip(*e.recipe);
    e.recipe.reset();
  }
  return e.clip;
}

const ClipData* ClipLibrary::Find(std::string_view name) const {
  const auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : &Ready(it->second);
}

const ClipData& ClipLibrary::Get(std::string_view name, std::string* problem) const {
  if (const ClipData* c = Find(name)) return *c;
  if (problem) *problem = "no sound called '" + std::string(name) + "'; playing silence";
  return silence_;
}

std::optional<double> ClipLibrary::Seconds(std::string_view name) const {
  const auto it = clips_.find(name);
  if (it == clips_.end()) return std::nullopt;
  const Entry& e = it->second;
  // As ClipData::Seconds counts them, so a made clip and its recipe time the same.
  return e.clip.sampleRate > 0 ? static_cast<double>(e.samples) / e.clip.sampleRate : 0.0;
}

std::vector<std::string> ClipLibrary::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : clips_) names.push_back(name);
  return names;
}

std::size_t ClipLibrary::Made() const {
  std::size_t n = 0;
  for (const auto& [name, entry] : clips_) n += entry.recipe ? 0 : 1;
  return n;
}

}  // namespace derrape
