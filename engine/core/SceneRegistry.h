#pragma once
// Scenes by name: JSON files under content/scenes/ and scenes built by code from data.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace derrape {

class World;

class SceneRegistry {
 public:
  // Builds the objects of a scene into the world (called at the end of the frame that loads it).
  using Builder = std::function<void(World&)>;

  // Registers every content/scenes/*.json by its file name without the extension.
  std::vector<std::string> Scan(const std::string& contentDir);
  // A file replaces a builder of the same name.
  void AddFile(std::string name, std::string path);
  // A builder builds the scene in place of a file of the same name, which File still names.
  void AddBuilder(std::string name, Builder builder);

  bool Has(std::string_view name) const;
  // The file of a file scene (or of one a builder builds in its place), or nothing.
  std::optional<std::string> File(std::string_view name) const;
  // The builder of a code-built scene, or null.
  const Builder* FindBuilder(std::string_view name) const;
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, std::string, std::less<>> files_;
  std::map<std::string, Builder, std::less<>> builders_;
};

}  // namespace derrape
