#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace derrape {

namespace {

constexpr float kMinPitch = 0.05f;
constexpr float kMaxPitch = 10.0f;

struct DeviceCloser {
  void operator()(ALCdevice* d) const { alcCloseDevice(d); }
};
struct ContextDestroyer {
  void operator()(ALCcontext* c) const {
    // OpenAL does not destroy a context that is still current, so it is released first. A current
    // context belonging to another device is left alone.
    if (alcGetCurrentContext() == c) alcMakeContextCurrent(nullptr);
    alcDestroyContext(c);
  }
};

// One OpenAL source or buffer name, deleted with its owner. Only made and destroyed while the
// owning context is current.
template <void (*Delete)(ALuint)>
class AlName {
 public:
  AlName() = default;
  explicit AlName(ALuint id) : id_(id) {}
  // The moved-from owner is left with 0, so a name is deleted by one owner only.
  AlName(AlName&& o) noexcept : id_(std::exchange(o.id_, 0)) {}
  AlName& operator=(AlName&& o) noexcept {
    if (this != &o) {
      Reset();
      id_ = std::exchange(o.id_, 0);
    }
    return *this;
  }
  ~AlName() { Reset(); }
  ALuint Id() const { return id_; }

 private:
  void Reset() {
    if (id_ != 0) Delete(id_);
    id_ = 0;
  }
  ALuint id_ = 0;
};

void DeleteSource(ALuint id) {
  alSourceStop(id);
  // A buffer cannot be deleted while a source holds it, so the source lets go of its buffer here.
  alSourcei(id, AL_BUFFER, 0);
  alDeleteSources(1, &id);
}
void DeleteBuffer(ALuint id) { alDeleteBuffers(1, &id); }

using AlSource = AlName<DeleteSource>;
using AlBuffer = AlName<DeleteBuffer>;

// Mixes the sample rate and then each sample by xor and multiply, so the same samples at another
// rate count as different content. The cast to unsigned stops sign extension: a sample of -1
// enters as 0xFFFF and touches only the low 16 bits before the multiplication.
std::uint64_t Hash(const ClipData& clip) {
  std::uint64_t h = 1469598103934665603ull ^ static_cast<std::uint64_t>(clip.sampleRate);
  for (const std::int16_t s : clip.samples) {
    h = (h ^ static_cast<std::uint16_t>(s)) * 1099511628211ull;
  }
  return h;
}

}  // namespace

// The OpenAL device, its context and every source and buffer made on it. Members are declared
// so that sources go first, then buffers, then the context, then the device.
class AudioDevice::OpenAl {
 public:
  // Opens the device, makes a context on it and makes that current. On failure the result is null,
  // `description` holds the reason, and the owning pointers undo what was done, the context before
  // the device.
  static std::unique_ptr<OpenAl> Open(const std::string& name, std::string& description) {
    std::unique_ptr<ALCdevice, DeviceCloser> device(
        alcOpenDevice(name.empty() ? nullptr : name.c_str()));
    if (!device) {
      description = name.empty() ? "silent: no sound device could be opened"
                                 : "silent: sound device '" + name + "' could not be opened";
      return nullptr;
    }
    std::unique_ptr<ALCcontext, ContextDestroyer> context(alcCreateContext(device.get(), nullptr));
    if (!context || alcMakeContextCurrent(context.get()) != ALC_TRUE) {
      description = "silent: the sound device opened but no OpenAL context could be made";
      return nullptr;
    }
    const ALCchar* deviceName = alcGetString(device.get(), ALC_DEVICE_SPECIFIER);
    description = std::string("OpenAL: ") + (deviceName ? deviceName : "unnamed device");
    return std::unique_ptr<OpenAl>(new OpenAl(std::move(device), std::move(context)));
  }

  // Sources and buffers must be deleted with the context current.
  ~OpenAl() { Current(); }

  // Several devices may exist at once (tests), so each call first makes this context current.
  void Current() const {
    if (alcGetCurrentContext() != context_.get()) alcMakeContextCurrent(context_.get());
  }

  // A new source, or 0 when OpenAL has none left.
  ALuint NewSource() {
    Current();
    // Clears an earlier error, so that the check below reports on alGenSources alone.
    alGetError();
    ALuint id = 0;
    alGenSources(1, &id);
    if (alGetError() != AL_NO_ERROR || id == 0) return 0;
    // Plain playback: no distance or direction effects.
    alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(id, AL_POSITION, 0, 0, 0);
    alSourcef(id, AL_ROLLOFF_FACTOR, 0);
    // The map owns the source from here on; erasing its entry stops and deletes it.
    sources_.emplace(id, AlSource(id));
    return id;
  }

  void DeleteSource(ALuint id) {
    Current();
    sources_.erase(id);
  }

  // The buffer holding `clip`, uploaded on first use; 0 if the upload failed.
  ALuint BufferFor(const ClipData& clip) {
    Current();
    // Every sample is read on each call, cached or not, so that content changed under an unchanged
    // name is noticed.
    const std::uint64_t hash = Hash(clip);
    const auto it = buffers_.find(clip.name);
    if (it != buffers_.end() && it->second.hash == hash &&
        it->second.count == clip.samples.size()) {
      return it->second.buffer.Id();
    }
    alGetError();
    ALuint id = 0;
    alGenBuffers(1, &id);
    if (alGetError() != AL_NO_ERROR || id == 0) return 0;
    // Takes ownership before the upload, so the early return on a failed upload deletes the new
    // buffer.
    AlBuffer buffer(id);
    alBufferData(id, AL_FORMAT_MONO16, clip.samples.data(),
                 static_cast<ALsizei>(clip.samples.size() * sizeof(std::int16_t)), clip.sampleRate);
    if (alGetError() != AL_NO_ERROR) return 0;
    // A clip whose content changed under the same name gets a new buffer; the old one may still
    // be attached to a playing source, so it is kept until the device closes.
    if (it != buffers_.end()) {
      retired_.push_back(std::move(it->second.buffer));
      buffers_.erase(it);
    }
    // Moving the owner does not change the OpenAL name, so `id` stays valid for the caller.
    buffers_.emplace(clip.name, Cached{std::move(buffer), clip.samples.size(), hash});
    return id;
  }

  std::size_t BufferCount() const { return buffers_.size() + retired_.size(); }

 private:
  struct Cached {
    AlBuffer buffer;
    std::size_t count = 0;
    std::uint64_t hash = 0;
  };

  OpenAl(std::unique_ptr<ALCdevice, DeviceCloser> device,
         std::unique_ptr<ALCcontext, ContextDestroyer> context)
      : device_(std::move(device)), context_(std::move(context)) {}

  std::unique_ptr<ALCdevice, DeviceCloser> device_;
  std::unique_ptr<ALCcontext, ContextDestroyer> context_;
  std::vector<AlBuffer> retired_;
  std::map<std::string, Cached, std::less<>> buffers_;
  std::map<ALuint, AlSource> sources_;
};

AudioDevice::AudioDevice(AudioOutput output, const std::string& deviceName) {
  if (output == AudioOutput::kMute) {
    description_ = "silent: muted";
    return;
  }
  al_ = OpenAl::Open(deviceName, description_);
}

// Defined here because deleting al_ needs the complete OpenAl type, which the header only
// declares.
AudioDevice::~AudioDevice() = default;

AudioDevice::Voice* AudioDevice::Find(VoiceId voice) {
  const auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

const AudioDevice::Voice* AudioDevice::Find(VoiceId voice) const {
  const auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

// Ids count up from 1, so a destroyed voice's id does not pass to the next voice. A voice is made
// even when no source is left; its source is then 0 and it is timed.
VoiceId AudioDevice::CreateVoice() {
  const VoiceId id = next_++;
  Voice v;
  if (al_) v.source = al_->NewSource();
  voices_.emplace(id, v);
  return id;
}

void AudioDevice::DestroyVoice(VoiceId voice) {
  const auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  if (al_ && it->second.source != 0) al_->DeleteSource(it->second.source);
  SetPlaying(it->second, false);
  voices_.erase(it);
}

void AudioDevice::PlayTimed(VoiceId voice, double seconds, bool loop) {
  Voice* v = Find(voice);
  if (!v) return;
  v->loop = loop;
  v->position = 0.0;
  v->length = seconds;
  SetPlaying(*v, v->length > 0.0);
}

void AudioDevice::SetPlaying(Voice& v, bool playing) {
  if (playing == v.playing) return;
  v.playing = playing;
  if (playing) {
    playing_.push_back(&v);
    return;
  }
  const auto at = std::find(playing_.begin(), playing_.end(), &v);
  *at = playing_.back();
  playing_.pop_back();
}

void AudioDevice::Play(VoiceId voice, const ClipData& clip, bool loop) {
  Voice* v = Find(voice);
  if (!v) return;
  // The timing is set for a real voice too, so it is already right if the source has to be given
  // up below.
  PlayTimed(voice, clip.Seconds(), loop);
  if (!al_ || v->source == 0) return;
  al_->Current();
  // OpenAL rejects a change of buffer on a playing source, so it is stopped first.
  alSourceStop(v->source);
  alSourcei(v->source, AL_BUFFER, 0);
  // An empty clip ends here, with the previous sound already stopped and detached.
  if (!v->playing) return;
  const ALuint buffer = al_->BufferFor(clip);
  if (buffer == 0) {
    // The upload failed: this voice carries on timed, like the silent device.
    al_->DeleteSource(v->source);
    v->source = 0;
    return;
  }
  alSourcei(v->source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  alSourcef(v->source, AL_GAIN, v->volume);
  alSourcef(v->source, AL_PITCH, v->pitch);
  alSourcePlay(v->source);
}

void AudioDevice::Stop(VoiceId voice) {
  Voice* v = Find(voice);
  if (!v) return;
  SetPlaying(*v, false);
  v->position = 0.0;
  if (al_ && v->source != 0) {
    al_->Current();
    alSourceStop(v->source);
  }
}

bool AudioDevice::IsPlaying(VoiceId voice) const {
  const Voice* v = Find(voice);
  if (!v) return false;
  if (!al_ || v->source == 0) return v->playing;
  al_->Current();
  // If the query fails, this starting value makes the voice read as not playing.
  ALint state = AL_STOPPED;
  alGetSourcei(v->source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

void AudioDevice::SetVolume(VoiceId voice, float volume) {
  Voice* v = Find(voice);
  // std::clamp would let a NaN through, so non-finite values are turned away before it.
  if (!v || !std::isfinite(volume)) return;
  v->volume = std::clamp(volume, 0.0f, 1.0f);
  if (al_ && v->source != 0) {
    al_->Current();
    alSourcef(v->source, AL_GAIN, v->volume);
  }
}

void AudioDevice::SetPitch(VoiceId voice, float pitch) {
  Voice* v = Find(voice);
  if (!v || !std::isfinite(pitch)) return;
  // The lower limit is above zero, so a playing voice keeps moving towards its end in Update.
  v->pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
  if (al_ && v->source != 0) {
    al_->Current();
    alSourcef(v->source, AL_PITCH, v->pitch);
  }
}

std::size_t AudioDevice::BufferCount() const { return al_ ? al_->BufferCount() : 0; }

float AudioDevice::Volume(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v ? v->volume : 0.0f;
}

float AudioDevice::Pitch(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v ? v->pitch : 1.0f;
}

void AudioDevice::Update(float dt) {
  // Most frames of a race play nothing: no voice to walk.
  if (!std::isfinite(dt) || dt <= 0) return;
  // From the back: a voice that ends takes the last one's place, already timed.
  for (std::size_t i = playing_.size(); i-- > 0;) {
    Voice& v = *playing_[i];
    v.position += static_cast<double>(dt) * v.pitch;
    if (v.position < v.length) continue;
    if (v.loop) {
      v.position = std::fmod(v.position, v.length);
    } else {
      SetPlaying(v, false);
      v.position = 0.0;
    }
  }
}

}  // namespace derrape
