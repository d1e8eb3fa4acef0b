#include "engine/audio/ClipCache.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <utility>

#include "engine/audio/ClipFile.h"
#include "engine/audio/RecipeFingerprint.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Fnv.h"
#include "engine/core/Log.h"

namespace derrape {

namespace fs = std::filesystem;

namespace {

bool Plain(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_';
}

std::string Hex(std::uint64_t v) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
  return text;
}

}  // namespace

std::string ClipCache::FileFor(const std::string& name) const {
  std::string file;
  bool changed = name.empty();
  for (const char c : name) {
    file += Plain(c) ? c : '_';
    changed = changed || !Plain(c);
  }
  if (changed) file += "-" + Hex(Fnv1a(name));
  return (fs::path(folder_) / (file + ".clip")).string();
}

std::optional<ClipData> ClipCache::Load(const Recipe& recipe) {
  const std::string path = FileFor(recipe.name);
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;  // Not made yet: nothing to say.
  // In one read: a second of sound is 88 kB.
  std::vector<std::uint8_t> bytes(
      static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!in) bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  ClipData clip;
  clip.name = recipe.name;
  std::string error;
  const ClipFileRead read = ReadClipFile(bytes, RecipeFingerprint(recipe), clip, error);
  if (read == ClipFileRead::kOk) return clip;
  // Stale after the recipe or the synthesiser changed, which is expected; damaged is not.
  const bool stale = read == ClipFileRead::kStale;
  log_.Write(stale ? LogLevel::kInfo : LogLevel::kWarning,
             "clip cache: " + path + (stale ? " is stale (" : " is damaged (") + error +
                 "); sound \"" + recipe.name + "\" made again");
  return std::nullopt;
}

void ClipCache::Store(const Recipe& recipe, const ClipData& clip) {
  const std::string path = FileFor(recipe.name);
  // A scratch name of its own, so two games storing the same clip at once do not share one.
  std::random_device random;
  const std::string scratch =
      path + "." + Hex((static_cast<std::uint64_t>(random()) << 32) ^ random()) + ".tmp";
  const std::vector<std::uint8_t> bytes = ClipFileBytes(clip, RecipeFingerprint(recipe));
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  std::string error;
  if (WriteFileAtomically(path, scratch, text, error) || writeFailed_) return;
  writeFailed_ = true;
  log_.Write(LogLevel::kWarning,
             "clip cache: cannot write " + error + "; sounds are made each run");
}

ClipData ClipCache::Get(const Recipe& recipe) {
  if (std::optional<ClipData> cached = Load(recipe)) return std::move(*cached);
  ClipData clip = MakeClip(recipe);
  Store(recipe, clip);
  return clip;
}

}  // namespace derrape
