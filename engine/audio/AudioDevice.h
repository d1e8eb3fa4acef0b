#pragma once
// The sound output: voices that play clips with a volume and a pitch. Backed by OpenAL when a
// device opens; otherwise (no device, or muted) a silent device that keeps the same state, each
// voice timed from the frame times given to Update, so the game behaves the same either way.
// Only AudioDevice.cpp includes OpenAL.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/ClipData.h"

namespace derrape {

using VoiceId = std::uint32_t;
inline constexpr VoiceId kNoVoice = 0;

enum class AudioOutput { kDevice, kMute };

class AudioDevice {
 public:
  // Opens the named OpenAL device (empty: the system's default) unless muted.
  explicit AudioDevice(AudioOutput output = AudioOutput::kDevice,
                       const std::string& deviceName = {});
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // True when sound goes to OpenAL (its null output included), false for the silent device.
  bool Real() const { return al_ != nullptr; }
  // The OpenAL device's name, or why the device is silent.
  const std::string& Description() const { return description_; }

  VoiceId CreateVoice();
  void DestroyVoice(VoiceId voice);
  // Starts `clip` from its beginning, replacing whatever the voice played. The clip's samples
  // are uploaded once per clip name and content, then reused. An empty clip plays nothing.
  void Play(VoiceId voice, const ClipData& clip, bool loop);
  // Starts the voice timed for `seconds` with no samples, as the silent device plays any clip:
  // a run that plays nothing aloud never needs a clip's samples.
  void PlayTimed(VoiceId voice, double seconds, bool loop);
  void Stop(VoiceId voice);
  // OpenAL's own state for a real voice; elapsed time against the clip's length otherwise.
  bool IsPlaying(VoiceId voice) const;
  // Volume 0..1; pitch 0.05..10 (2 plays an octave up in half the time). Out-of-range values
  // are clamped, non-finite ones ignored.
  void SetVolume(VoiceId voice, float volume);
  void SetPitch(VoiceId voice, float pitch);
  float Volume(VoiceId voice) const;
  float Pitch(VoiceId voice) const;
  std::size_t VoiceCount() const { return voices_.size(); }
  // OpenAL buffers made so far (0 on the silent device): one per clip name and content.
  std::size_t BufferCount() const;
  // Advances the silent timing by `dt` seconds of game time.
  void Update(float dt);

 private:
  struct Voice {
    std::uint32_t source = 0;  // 0: no OpenAL source; timed like the silent device.
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playing = false;
    double position = 0.0;  // Seconds into the clip.
    double length = 0.0;    // The clip's seconds at pitch 1.
  };
  class OpenAl;

  Voice* Find(VoiceId voice);
  // Every change of a voice's playing flag goes here, to keep playing_.
  void SetPlaying(Voice& v, bool playing);
  const Voice* Find(VoiceId voice) const;

  std::unique_ptr<OpenAl> al_;
  std::map<VoiceId, Voice> voices_;
  VoiceId next_ = 1;
  // The voices whose playing flag is set, in no order: Update times only these (a voice's
  // place in the map holds still until it goes).
  std::vector<Voice*> playing_;
  std::string description_;
};

}  // namespace derrape
