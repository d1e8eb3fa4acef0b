#include "engine/audio/AudioSystem.h"

#include <bit>
#include <optional>

#include "engine/audio/Sound.h"
#include "engine/core/World.h"

namespace derrape {

AudioSystem::~AudioSystem() {
  // The device is held by reference, so it must outlive this object.
  for (auto& [sound, mirror] : voices_) device_.DestroyVoice(mirror.voice);
}

void AudioSystem::Update(World& world, float dt) {
  // The world's list of sounds, not a walk of the scene: a race has thousands of components
  // and a few dozen sounds.
  if (world_ != &world || worldLifetime_.expired()) {
    world_ = &world;
    worldLifetime_ = world.Lifetime();
    sounds_ = &world.ComponentsOf<Sound>();
    kept_.clear();
  }
  ++pass_;
  std::size_t seen = 0;
  const std::vector<Component*>& sounds = *sounds_;
  if (kept_.size() < sounds.size()) kept_.resize(sounds.size());
  for (std::size_t i = 0; i < sounds.size(); ++i) {
    auto& sound = static_cast<Sound&>(*sounds[i]);
    if (!sound.Live()) continue;
    // The list changes seldom: the mirror found at this place last time is usually this one's.
    Kept& k = kept_[i];
    if (k.sound != &sound || k.creation != sound.CreationIndex()) Keep(i, sound);
    ++seen;
    // A resting sound (silent, out of the frame until it plays) whose voice is silent too has
    // nothing to hand over: its levels and clip go to the voice when it plays again.
    if (sound.Idle() && k.resting) continue;
    Follow(sound, *k.mirror, world);
    k.resting = Resting(*k.mirror);
  }
  if (seen != voices_.size()) {
    // Some voice's sound went (or is not live): the voice goes, and with it the kept places.
    // Every live sound has its mirror at its place now, resting ones too.
    for (std::size_t i = 0; i < sounds.size(); ++i) {
      if (static_cast<const Sound&>(*sounds[i]).Live()) kept_[i].mirror->seenIn = pass_;
    }
    for (auto it = voices_.begin(); it != voices_.end();) {
      if (it->second.seenIn != pass_) {
        device_.DestroyVoice(it->second.voice);
        it = voices_.erase(it);
      } else {
        ++it;
      }
    }
    kept_.clear();
  }
  device_.Update(dt);
}

void AudioSystem::Keep(std::size_t at, const Sound& sound) {
  Mirror& m = MirrorOf(sound);
  // One place per mirror: the one it was kept at before lets go, so that what a place keeps
  // of its mirror changes only through that place.
  if (m.keptAt < kept_.size() && kept_[m.keptAt].mirror == &m) kept_[m.keptAt] = Kept{};
  m.keptAt = at;
  kept_[at] = Kept{&sound, &m, sound.CreationIndex(), Resting(m)};
}

VoiceId AudioSystem::VoiceOf(const Sound& sound) const {
  auto it = voices_.find(&sound);
  return it != voices_.end() && it->second.creation == sound.CreationIndex() ? it->second.voice
                                                                             : kNoVoice;
}

AudioSystem::Mirror& AudioSystem::MirrorOf(const Sound& sound) {
  auto [it, fresh] = voices_.try_emplace(&sound);
  Mirror& m = it->second;
  if (!fresh && m.creation != sound.CreationIndex()) {
    // Another component at a freed one's address.
    device_.DestroyVoice(m.voice);
    m = Mirror{};
    fresh = true;
  }
  if (fresh) {
    m.creation = sound.CreationIndex();
    m.voice = device_.CreateVoice();
  }
  return m;
}

void AudioSystem::Follow(Sound& sound, Mirror& m, World& world) {
  m.seenIn = pass_;
  if (!m.named || m.clipName != sound.clip) {
    m.clipName = sound.clip;
    m.named = true;
    m.clip = nullptr;
    const std::optional<double> seconds = clips_.Seconds(sound.clip);
    if (!seconds) {
      world.GetLog().Write(LogLevel::kWarning, "Sound on \"" + sound.GetObject().Path() +
                                                   "\": no sound called '" + sound.clip +
                                                   "'; playing silence");
    }
    m.seconds = seconds.value_or(0.0);
    // The component times itself by the clip it really plays.
    if (m.seconds > 0) sound.length = static_cast<float>(m.seconds);
  }
  const auto volume = std::bit_cast<std::uint32_t>(sound.volume);
  const auto pitch = std::bit_cast<std::uint32_t>(sound.pitch);
  if (!m.levelsSent || volume != m.volume) device_.SetVolume(m.voice, sound.volume);
  if (!m.levelsSent || pitch != m.pitch) device_.SetPitch(m.voice, sound.pitch);
  m.volume = volume;
  m.pitch = pitch;
  m.levelsSent = true;
  const bool playing = sound.IsPlaying();
  if (playing && (sound.PlayCount() != m.playCount || !m.playing)) {
    // Only a real device needs the samples; the silent one times the voice.
    if (device_.Real()) {
      if (!m.clip) m.clip = &clips_.Get(m.clipName);
      device_.Play(m.voice, *m.clip, sound.loop);
    } else {
      device_.PlayTimed(m.voice, m.seconds, sound.loop);
    }
  } else if (!playing && m.playing) {
    device_.Stop(m.voice);
  }
  m.playCount = sound.PlayCount();
  m.playing = playing;
}

}  // namespace derrape
