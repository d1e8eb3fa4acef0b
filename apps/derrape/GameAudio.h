#pragma once
// The game's sound: every clip the game has (each made when first played aloud), the output
// (real in a window unless --mute; silent headless) and the scene's Sound components mirrored
// onto it each frame.
#include <optional>
#include <string>
#include <utility>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipCache.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/World.h"

namespace derrape {

class GameAudio {
 public:
  // Problems with recipes or sound files go to the world's log; none stops the game. With a
  // `cacheFolder` and a device that plays aloud, made clips are kept there for the next run (a
  // silent run never makes one, so it never reads or writes the folder).
  GameAudio(World& world, AudioOutput output, std::string cacheFolder = {})
      : device_(output), system_(device_, clips_) {
    for (const std::string& problem : clips_.Load(world.Settings().contentDir))
      world.GetLog().Write(LogLevel::kWarning, problem);
    if (device_.Real() && !cacheFolder.empty()) {
      cache_.emplace(std::move(cacheFolder), world.GetLog());
      clips_.SetCache(&*cache_);
    }
  }

  // After each World::RunFrame(dt).
  void Update(World& world, float dt) { system_.Update(world, dt); }
  const AudioDevice& Device() const { return device_; }
  // The clip cache in use, if any.
  const ClipCache* Cache() const { return cache_ ? &*cache_ : nullptr; }

 private:
  std::optional<ClipCache> cache_;  // Before the clips, which use it.
  ClipLibrary clips_;
  AudioDevice device_;
  AudioSystem system_;
};

}  // namespace derrape
