#pragma once
// The world's scene-file reader: scene files and templates in the JSON format of SceneLoader.
#include "engine/core/SceneReader.h"

namespace derrape {

class JsonSceneReader final : public SceneReader {
 public:
  Json Read(const std::string& path) const override;
  void Build(World& world, const std::string& file, const Json& scene) const override;
  Object& Instantiate(World& world, const Template& t, Object* parent,
                      const Json& overrides) const override;
};

}  // namespace derrape
