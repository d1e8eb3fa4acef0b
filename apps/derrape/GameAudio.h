#pragma once
// The game's sound: every clip made at start, the output (real in a window unless --mute;
// silent headless) and the scene's Sound components mirrored onto it each frame.
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/World.h"

namespace derrape {

class GameAudio {
 public:
  // Problems with recipes or sound files go to the world's log; none stops the game.
  GameAudio(World& world, AudioOutput output) : device_(output), system_(device_, clips_) {
    for (const std::string& problem : clips_.Load(world.Settings().contentDir))
      world.GetLog().Write(LogLevel::kWarning, problem);
  }

  // After each World::RunFrame(dt).
  void Update(World& world, float dt) { system_.Update(world, dt); }
  const AudioDevice& Device() const { return device_; }

 private:
  ClipLibrary clips_;
  AudioDevice device_;
  AudioSystem system_;
};

}  // namespace derrape
