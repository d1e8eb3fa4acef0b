#pragma once
// A sound source on an object. Headless it keeps the play state a backend mirrors: playing,
// the position in the clip, and a count of plays so a backend (or a test) sees every restart.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace derrape {

template <class T>
class TypeBuilder;

class Sound : public Component {
 public:
  std::string clip;     // Name of the clip to play.
  float volume = 1.0f;  // 0..1.
  float pitch = 1.0f;   // Playback speed; 2 plays the clip in half the time an octave up.
  bool loop = false;
  bool playOnStart = false;
  float length = 1.0f;  // Seconds of the clip at pitch 1.

  // Starts the clip from its beginning (again, if it was playing). Ignored while the component
  // is not live: a disabled or inactive source plays nothing.
  void Play();
  void Stop();
  // Playing, and the component live: disabling it or its object silences it at once.
  bool IsPlaying() const { return playing_ && Live(); }
  // Seconds into the clip.
  float Time() const { return time_; }
  // Times Play started the clip since the component was made.
  int PlayCount() const { return playCount_; }

  void Started() override;
  void Frame(float dt) override;

  static void Describe(TypeBuilder<Sound>& b);

 private:
  bool playing_ = false;
  float time_ = 0.0f;
  int playCount_ = 0;
  std::uint64_t lastFrame_ = 0;  // The last frame this source was live in.
};

}  // namespace derrape
