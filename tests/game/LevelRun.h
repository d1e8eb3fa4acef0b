#pragma once
// A real level scene of the career, built from the level table and its track as the game builds
// it, run through the real loop; the autopilot may drive the player's car.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameWorld.h"
#include "engine/core/World.h"
#include "game/car/Autopilot.h"
#include "game/level/LevelScene.h"
#include "game/level/MenuEscena.h"
#include "game/state/EstadoJuego.h"

namespace derrape::testing {

inline std::shared_ptr<const LevelContent> LevelContentForTests() {
  static const auto content = LoadLevelContent(DERRAPE_CONTENT_DIR);
  return content;
}

inline const LevelRow& LevelRowOf(const std::string& scene) {
  for (const LevelRow& row : LevelContentForTests()->rows) {
    if (row.scene == scene) return row;
  }
  ADD_FAILURE() << "no level " << scene;
  return LevelContentForTests()->rows.front();
}

struct Level {
  explicit Level(const std::string& scene) {
    RegisterLevelScenes(g.world(), LevelContentForTests());
    RegisterMenuScene(g.world(), LevelContentForTests());
    g.world().LoadSceneNow(scene);
  }
  World& w() { return g.world(); }
  EstadoJuego& Estado() { return *w().Find("EstadoJuego")->Get<EstadoJuego>(); }
  // Runs until the menu is reached after the race, or the limit; the frames run.
  int RunToMenu(int limit, float dt, Autopilot* pilot) {
    int frames = 0;
    for (; frames < limit && w().CurrentScene() != "Menu"; ++frames) {
      if (pilot) pilot->Drive(w());
      w().RunFrame(dt);
    }
    return frames;
  }
  GameWorld g;
};

}  // namespace derrape::testing
