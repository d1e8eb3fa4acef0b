#pragma once
// Connects the scene's Sound components to the sound output: each frame every live Sound gets a
// voice that starts when the component starts a clip, stops when it stops, and follows its
// volume, pitch and loop flag. A Sound that goes away (destroyed, disabled, inactive) frees its
// voice. A sound that rests (idle: silent and out of the frame) leaves its voice as it was
// until it plays again. The same code runs silent (muted, headless) and real (the window app).
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/ClipLibrary.h"

namespace derrape {

class Component;
class Sound;
class World;

class AudioSystem {
 public:
  AudioSystem(AudioDevice& device, const ClipLibrary& clips) : device_(device), clips_(clips) {}
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // After each World::RunFrame(dt): mirrors the sounds, then advances the device by `dt`.
  void Update(World& world, float dt);

  // The voice playing `sound`, or kNoVoice when it has none (not live, or not seen yet).
  VoiceId VoiceOf(const Sound& sound) const;
  std::size_t Voices() const { return voices_.size(); }

 private:
  struct Mirror {
    std::uint64_t creation = 0;  // Tells a new component at a reused address from the old one.
    VoiceId voice = kNoVoice;
    std::string clipName;
    bool named = false;              // clipName has been looked up.
    double seconds = 0;              // The clip's length.
    const ClipData* clip = nullptr;  // Its samples, once a real device has played it.
    // The volume and pitch last handed to the voice, bit for bit: most sounds keep theirs.
    std::uint32_t volume = 0;
    std::uint32_t pitch = 0;
    bool levelsSent = false;
    int playCount = 0;
    bool playing = false;
    std::uint64_t seenIn = 0;  // The last Update that saw its sound live (a resting one: when
                               // some voice went).
    std::size_t keptAt = 0;    // Its place in kept_, while that place holds it.
  };
  // Silent, and sent its levels: nothing to hand over while its sound rests.
  static bool Resting(const Mirror& m) { return !m.playing && m.levelsSent; }
  Mirror& MirrorOf(const Sound& sound);
  void Follow(Sound& sound, Mirror& m, World& world);

  AudioDevice& device_;
  const ClipLibrary& clips_;
  const World* world_ = nullptr;  // The world sounds_ belongs to, while it lasts.
  std::weak_ptr<const void> worldLifetime_;
  const std::vector<Component*>* sounds_ = nullptr;  // Its Sound components.

  std::unordered_map<const Sound*, Mirror> voices_;
  // Per place in the world's list of sounds, the sound there and its mirror at the last
  // Update, so that a resting sound is passed without a look at its mirror; cleared whenever
  // a mirror goes.
  struct Kept {
    const Sound* sound = nullptr;
    Mirror* mirror = nullptr;
    std::uint64_t creation = 0;  // The sound's, when kept.
    bool resting = false;        // Resting(*mirror), as the last Follow left it.
  };
  void Keep(std::size_t at, const Sound& sound);
  std::vector<Kept> kept_;
  std::uint64_t pass_ = 0;  // Updates so far.
};

}  // namespace derrape
