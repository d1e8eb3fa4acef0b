#include "engine/audio/ClipCache.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <utility>

#include "engine/audio/ClipFile.h"
#include "engine/audio/RecipeFingerprint.h"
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

std::uint64_t NameHash(const std::string& name) {
  std::uint64_t h = 1469598103934665603ull;
  for (const char c : name) h = (h ^ static_cast<std::uint8_t>(c)) * 1099511628211ull;
  return h;
}

}  // namespace

std::string ClipCache::FileFor(const std::string& name) const {
  std::string file;
  bool changed = name.empty();
  for (const char c : name) {
    file += Plain(c) ? c : '_';
    changed = changed || !Plain(c);
  }
  if (changed) file += "-" + Hex(NameHash(name));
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
  auto fail = [&](const std::string& why) {
    if (writeFailed_) return;
    writeFailed_ = true;
    log_.Write(LogLevel::kWarning,
               "clip cache: cannot write " + path + " (" + why + "); sounds are made each run");
  };
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (ec) {
    fail(ec.message());
    return;
  }
  // A name of its own, so two games storing the same clip at once do not share a temporary.
  std::random_device random;
  const std::string temporary =
      path + "." + Hex((static_cast<std::uint64_t>(random()) << 32) ^ random()) + ".tmp";
  const std::vector<std::uint8_t> bytes = ClipFileBytes(clip, RecipeFingerprint(recipe));
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      fs::remove(temporary, ec);
      fail("writing failed");
      return;
    }
  }
  fs::rename(temporary, path, ec);
  if (ec) {
    const std::string why = ec.message();
    fs::remove(temporary, ec);
    fail(why);
  }
}

ClipData ClipCache::Get(const Recipe& recipe) {
  if (std::optional<ClipData> cached = Load(recipe)) return std::move(*cached);
  ClipData clip = MakeClip(recipe);
  Store(recipe, clip);
  return clip;
}

}  // namespace derrape
