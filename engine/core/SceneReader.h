#pragma once
// What the world asks of the scene-file reader it is wired with (engine/content/): a file read
// ahead of a scene switch, a read scene built, a template copied. Every problem throws, with the
// file, the object path and the field in the message.
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Fields.h"

namespace derrape {

class World;
class Object;

class SceneReader {
 public:
  virtual ~SceneReader() = default;

  // Reads and parses a scene or template file.
  virtual Json Read(const std::string& path) const = 0;
  // Builds a read scene document (`file` names it in messages) at the top of the world.
  virtual void Build(World& world, const std::string& file, const Json& scene) const = 0;
  // Builds a copy of a template under `parent` with per-component overrides; its top object.
  virtual Object& Instantiate(World& world, const Template& t, Object* parent,
                              const Json& overrides) const = 0;
};

}  // namespace derrape
