#pragma once
// A world for game tests: the engine's and the game's types, the real content folder (art and
// the car template), and a scene built from JSON text through the real loader.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/setup/EngineWorld.h"
#include "game/GameTypes.h"

namespace derrape::testing {

inline constexpr float kStep = 0.02f;  // Tests run one physics step per frame.

inline WorldSettings GameSettings() {
  WorldSettings s;
  s.fixedStep = kStep;
  s.contentDir = DERRAPE_CONTENT_DIR;
  return s;
}

class GameWorld {
 public:
  GameWorld() : world_(GameSettings()) { RegisterGameTypes(world_.Types()); }

  World& world() { return world_; }
  Input& input() { return world_.GetInput(); }

  // Builds `json` as a scene, as a scene switch would (Created runs once it all exists).
  void Build(const std::string& json) {
    SceneLoader loader(world_, "fixture.json");
    const Json doc = SceneLoader::ParseText(json, "fixture.json");
    world_.BeginBatch();
    loader.Build(doc);
    world_.EndBatch();
  }

  void Run(int frames, float dt = kStep) {
    for (int i = 0; i < frames; ++i) world_.RunFrame(dt);
  }

  bool Logged(const std::string& part) {
    for (const auto& line : world_.GetLog().Lines()) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

  int CountLogged(const std::string& part) {
    int n = 0;
    for (const auto& line : world_.GetLog().Lines()) {
      if (line.find(part) != std::string::npos) ++n;
    }
    return n;
  }

 private:
  EngineWorld world_;
};

}  // namespace derrape::testing
