#pragma once
// A world wired with the engine's own services: Box2D physics, the input, a store in memory and
// the JSON scene files, with every engine component type named for scene files and, when the
// settings name a content folder, its art, templates and scenes known by name. The apps, the
// tests and the benchmarks build this one; a store on file replaces the memory one afterwards.
#include "engine/core/World.h"

namespace derrape {

class EngineWorld final : public World {
 public:
  explicit EngineWorld(WorldSettings settings = {});
};

}  // namespace derrape
