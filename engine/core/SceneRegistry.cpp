#include "engine/core/SceneRegistry.h"

#include <algorithm>
#include <filesystem>

namespace derrape {

namespace fs = std::filesystem;

std::vector<std::string> SceneRegistry::Scan(const std::string& contentDir) {
  std::vector<std::string> problems;
  std::error_code ec;
  const fs::path dir = fs::path(contentDir) / "scenes";
  if (!fs::is_directory(dir, ec)) {
    problems.push_back(dir.string() + ": no scenes folder");
    return problems;
  }
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    if (e.path().extension() == ".json") AddFile(e.path().stem().string(), e.path().string());
  }
  return problems;
}

void SceneRegistry::AddFile(std::string name, std::string path) {
  builders_.erase(name);
  files_[std::move(name)] = std::move(path);
}

void SceneRegistry::AddBuilder(std::string name, Builder builder) {
  // A file of the same name stays known (its data may still be read, by the builder too), but
  // the scene is built by the builder.
  builders_[std::move(name)] = std::move(builder);
}

bool SceneRegistry::Has(std::string_view name) const {
  return files_.find(name) != files_.end() || builders_.find(name) != builders_.end();
}

std::optional<std::string> SceneRegistry::File(std::string_view name) const {
  auto it = files_.find(name);
  if (it == files_.end()) return std::nullopt;
  return it->second;
}

// Points into the table: registering the name again changes or removes what it points to.
const SceneRegistry::Builder* SceneRegistry::FindBuilder(std::string_view name) const {
  auto it = builders_.find(name);
  return it == builders_.end() ? nullptr : &it->second;
}

std::vector<std::string> SceneRegistry::Names() const {
  std::vector<std::string> out;
  for (const auto& [n, f] : files_) out.push_back(n);
  for (const auto& [n, b] : builders_) out.push_back(n);
  // Each table is sorted on its own, but the two joined are not; no name appears twice.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace derrape
