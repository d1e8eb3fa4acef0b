#include "engine/content/JsonSceneReader.h"

#include "engine/content/SceneLoader.h"

namespace derrape {

Json JsonSceneReader::Read(const std::string& path) const { return SceneLoader::ReadFile(path); }

void JsonSceneReader::Build(World& world, const std::string& file, const Json& scene) const {
  SceneLoader loader(world, file);
  loader.Build(scene);
}

Object& JsonSceneReader::Instantiate(World& world, const Template& t, Object* parent,
                                     const Json& overrides) const {
  // A template made by code has no file; its messages name it instead.
  SceneLoader loader(world, t.file.empty() ? "template " + t.name : t.file);
  return loader.Instantiate(t, parent, overrides);
}

}  // namespace derrape
