#include "engine/audio/Sound.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldChecks.h"
#include "engine/core/World.h"

namespace derrape {

void Sound::Play() {
  if (!Live()) return;
  playing_ = true;
  time_ = 0.0f;
  ++playCount_;
  SetIdle(false);
  const Clock& clock = GetWorld().GetClock();
  lastFrame_ = clock.FrameCount();
  // Frames are numbered from 1 in the report, as the trace and the screenshots number them.
  GetWorld().GetSoundStarts().Add(lastFrame_ + 1, clock.GameTime(), GetObject(), clip);
}

void Sound::Stop() {
  playing_ = false;
  time_ = 0.0f;
}

void Sound::Started() {
  if (playOnStart) Play();
}

void Sound::Frame(float dt) {
  const std::uint64_t now = GetWorld().GetClock().FrameCount();
  // A live component gets every frame; a gap means it was disabled or its object inactive,
  // which stops it for good (turning it back on does not resume the clip).
  if (playing_ && now > lastFrame_ + 1) Stop();
  lastFrame_ = now;
  // A silent source has nothing to count until it plays again: Play wakes it.
  if (!playing_) {
    SetIdle(true);
    return;
  }
  time_ += dt * std::max(0.0f, pitch);
  if (time_ < length) return;
  if (!loop) {
    Stop();
    SetIdle(true);
  } else {
    time_ = length > 0 ? std::fmod(time_, length) : 0.0f;
  }
}

void Sound::Describe(TypeBuilder<Sound>& b) {
  b.Field("clip", &Sound::clip);
  CheckedField(b, "volume", &Sound::volume, Between(0.0f, 1.0f));
  CheckedField(b, "pitch", &Sound::pitch, Above(0.0f));
  b.Field("loop", &Sound::loop).Field("playOnStart", &Sound::playOnStart);
  CheckedField(b, "length", &Sound::length, AtLeast(0.0f));
  b.Property<bool>(
       "playing", [](const Sound& s) { return s.IsPlaying(); }, nullptr)
      .ReadOnly("time", &Sound::time_)
      .ReadOnly("playCount", &Sound::playCount_);
}

}  // namespace derrape
