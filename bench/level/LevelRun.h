#pragma once
// A real level as the headless game runs it: the world made by the game's own MakeWorld, the
// level scene built from the level table and its track, the sound state mirrored by the game's
// audio (silent) and the autopilot driving the player's car. One Frame() is the game's frame.
#include <memory>
#include <string>

#include "apps/derrape/GameApp.h"
#include "apps/derrape/GameAudio.h"
#include "engine/core/World.h"
#include "game/car/Autopilot.h"
#include "game/state/EstadoJuego.h"

namespace derrape::bench {

inline Options LevelOptions(const std::string& scene) {
  Options o;
  o.headless = true;
  o.scene = scene;
  o.store = "memory";
  o.autopilot = true;
  return o;
}

struct LevelRun {
  static constexpr float kFrame = 1.0f / 60;

  // `camaraTipo`: the game state's camera type for the race (0 top-down, 1 tilted, 2 chase).
  explicit LevelRun(const std::string& scene, int camaraTipo = 0)
      : name(scene), world(MakeWorld(LevelOptions(scene))) {
    world->LoadSceneNow(scene);
    if (Object* o = world->Find("EstadoJuego"))
      if (auto* estado = o->Get<EstadoJuego>()) estado->camaraTipo = camaraTipo;
    audio = std::make_unique<GameAudio>(*world, AudioOutput::kMute);
  }

  void Frame() {
    autopilot.Drive(*world);
    world->RunFrame(kFrame);
    audio->Update(*world, kFrame);
  }
  // Still in the level's own scene (the race has not handed over to the message scene).
  bool Racing() const { return world->CurrentScene() == name; }

  std::string name;
  std::unique_ptr<World> world;
  std::unique_ptr<GameAudio> audio;
  Autopilot autopilot;
};

}  // namespace derrape::bench
