#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/audio/AudioDevice.h"

using namespace derrape;

namespace {

ClipData Tone(const char* name, double seconds, int amplitude = 8000) {
  ClipData c{.name = name};
  c.samples.resize(static_cast<std::size_t>(std::lround(seconds * c.sampleRate)));
  for (std::size_t i = 0; i < c.samples.size(); ++i) {
    c.samples[i] = static_cast<std::int16_t>(amplitude * std::sin(i * 0.0627));
  }
  return c;
}

enum class Kind { kNullOpenAl, kMuted, kMissingDevice };

const char* NameOf(Kind kind) {
  switch (kind) {
    case Kind::kNullOpenAl:
      return "NullOpenAl";
    case Kind::kMuted:
      return "Muted";
    case Kind::kMissingDevice:
      return "MissingDevice";
  }
  return "?";
}

std::string KindName(const ::testing::TestParamInfo<Kind>& info) { return NameOf(info.param); }

// The device's name in test names and messages, rather than the enum's bytes.
void PrintTo(Kind kind, std::ostream* os) { *os << NameOf(kind); }

std::unique_ptr<AudioDevice> Open(Kind kind) {
  // OpenAL's null output: a real device that plays to nowhere (the test preset sets it too).
  ::setenv("ALSOFT_DRIVERS", "null", 0);
  switch (kind) {
    case Kind::kNullOpenAl:
      return std::make_unique<AudioDevice>();
    case Kind::kMuted:
      return std::make_unique<AudioDevice>(AudioOutput::kMute);
    case Kind::kMissingDevice:
      return std::make_unique<AudioDevice>(AudioOutput::kDevice, "no such sound card");
  }
  return nullptr;
}

// Everything the game relies on, checked on OpenAL and on both ways of being silent.
class EveryDevice : public ::testing::TestWithParam<Kind> {
 protected:
  void SetUp() override { device_ = Open(GetParam()); }
  std::unique_ptr<AudioDevice> device_;
};

TEST_P(EveryDevice, SaysWhatItIs) {
  switch (GetParam()) {
    case Kind::kNullOpenAl:
      EXPECT_TRUE(device_->Real());
      EXPECT_EQ(device_->Description().rfind("OpenAL: ", 0), 0u) << device_->Description();
      break;
    case Kind::kMuted:
      EXPECT_FALSE(device_->Real());
      EXPECT_EQ(device_->Description(), "silent: muted");
      break;
    case Kind::kMissingDevice:
      EXPECT_FALSE(device_->Real());
      EXPECT_NE(device_->Description().find("'no such sound card' could not be opened"),
                std::string::npos);
      break;
  }
}

TEST_P(EveryDevice, PlaysStopsAndForgetsVoices) {
  const ClipData clip = Tone("tono", 2.0);
  const VoiceId a = device_->CreateVoice();
  const VoiceId b = device_->CreateVoice();
  EXPECT_NE(a, b);
  EXPECT_NE(a, kNoVoice);
  EXPECT_FALSE(device_->IsPlaying(a));
  device_->Play(a, clip, false);
  device_->Play(b, clip, true);
  EXPECT_TRUE(device_->IsPlaying(a));
  EXPECT_TRUE(device_->IsPlaying(b));
  device_->Stop(a);
  EXPECT_FALSE(device_->IsPlaying(a));
  EXPECT_TRUE(device_->IsPlaying(b));
  device_->Play(a, clip, false);  // A stopped voice plays again.
  EXPECT_TRUE(device_->IsPlaying(a));

  device_->DestroyVoice(b);
  EXPECT_FALSE(device_->IsPlaying(b));
  EXPECT_EQ(device_->VoiceCount(), 1u);
  // Unknown voices are ignored rather than trusted.
  device_->Play(b, clip, false);
  device_->SetPitch(b, 2);
  device_->Stop(12345);
  EXPECT_FALSE(device_->IsPlaying(b));
}

TEST_P(EveryDevice, AnEmptyClipPlaysNothing) {
  const VoiceId v = device_->CreateVoice();
  device_->Play(v, Tone("tono", 1.0), true);
  device_->Play(v, ClipData{.name = "nada"}, true);
  EXPECT_FALSE(device_->IsPlaying(v));
}

// Waits on the real device's own clock (it plays in real time) while feeding the same time to
// the silent timing, so both kinds see the short clip end.
TEST_P(EveryDevice, AOneShotEndsWhileALoopCarriesOn) {
  const ClipData blip = Tone("blip", 0.01);
  const VoiceId once = device_->CreateVoice();
  const VoiceId loop = device_->CreateVoice();
  device_->Play(once, blip, false);
  device_->Play(loop, blip, true);
  for (int i = 0; i < 1000 && device_->IsPlaying(once); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    device_->Update(0.005f);
  }
  EXPECT_FALSE(device_->IsPlaying(once));
  EXPECT_TRUE(device_->IsPlaying(loop));
  device_->Update(10.0f);
  EXPECT_TRUE(device_->IsPlaying(loop));
}

TEST_P(EveryDevice, VolumeAndPitchAreKeptInRange) {
  const VoiceId v = device_->CreateVoice();
  EXPECT_EQ(device_->Volume(v), 1.0f);
  EXPECT_EQ(device_->Pitch(v), 1.0f);
  device_->SetVolume(v, 0.25f);
  device_->SetPitch(v, 1.5f);
  device_->SetVolume(v, NAN);
  device_->SetPitch(v, INFINITY);
  EXPECT_EQ(device_->Volume(v), 0.25f);
  EXPECT_EQ(device_->Pitch(v), 1.5f);
  device_->SetVolume(v, 3);
  device_->SetPitch(v, 0);
  EXPECT_EQ(device_->Volume(v), 1.0f);
  EXPECT_EQ(device_->Pitch(v), 0.05f);
  device_->SetPitch(v, 100);
  EXPECT_EQ(device_->Pitch(v), 10.0f);
  device_->Play(v, Tone("tono", 1.0), false);
  EXPECT_TRUE(device_->IsPlaying(v));
}

TEST_P(EveryDevice, UploadsEachClipOnce) {
  const std::size_t perClip = device_->Real() ? 1 : 0;
  ClipData clip = Tone("tono", 0.5);
  const VoiceId a = device_->CreateVoice();
  const VoiceId b = device_->CreateVoice();
  device_->Play(a, clip, true);
  device_->Play(b, clip, true);
  device_->Play(a, clip, true);
  EXPECT_EQ(device_->BufferCount(), perClip);
  // Same name, new samples: a new upload, while the old buffer may still be playing on b.
  clip.samples[100] += 1;
  device_->Play(a, clip, true);
  EXPECT_EQ(device_->BufferCount(), 2 * perClip);
  EXPECT_TRUE(device_->IsPlaying(a));
  EXPECT_TRUE(device_->IsPlaying(b));
}

INSTANTIATE_TEST_SUITE_P(Audio, EveryDevice,
                         ::testing::Values(Kind::kNullOpenAl, Kind::kMuted, Kind::kMissingDevice),
                         KindName);

// The silent device times each voice from the game time it is given.
class SilentDevice : public ::testing::Test {
 protected:
  AudioDevice device_{AudioOutput::kMute};
  ClipData second_ = Tone("segundo", 1.0);
};

TEST_F(SilentDevice, AOneShotEndsAfterItsLength) {
  const VoiceId v = device_.CreateVoice();
  device_.Play(v, second_, false);
  device_.Update(0.6f);
  EXPECT_TRUE(device_.IsPlaying(v));
  device_.Update(0.3f);
  EXPECT_TRUE(device_.IsPlaying(v));
  device_.Update(0.11f);
  EXPECT_FALSE(device_.IsPlaying(v));
  // Playing again starts from the beginning.
  device_.Play(v, second_, false);
  device_.Update(0.9f);
  EXPECT_TRUE(device_.IsPlaying(v));
}

TEST_F(SilentDevice, PitchTwoPlaysInHalfTheTime) {
  const VoiceId normal = device_.CreateVoice();
  const VoiceId fast = device_.CreateVoice();
  device_.SetPitch(fast, 2);
  device_.Play(normal, second_, false);
  device_.Play(fast, second_, false);
  device_.Update(0.45f);
  EXPECT_TRUE(device_.IsPlaying(fast));
  device_.Update(0.1f);
  EXPECT_FALSE(device_.IsPlaying(fast));
  EXPECT_TRUE(device_.IsPlaying(normal));
}

TEST_F(SilentDevice, PitchChangedMidwayCountsFromThen) {
  const VoiceId v = device_.CreateVoice();
  device_.Play(v, second_, false);
  device_.Update(0.5f);  // Half the clip at pitch 1...
  device_.SetPitch(v, 0.5f);
  device_.Update(0.9f);  // ...then 0.45 s of it at half speed.
  EXPECT_TRUE(device_.IsPlaying(v));
  device_.Update(0.2f);
  EXPECT_FALSE(device_.IsPlaying(v));
}

TEST_F(SilentDevice, BadFrameTimesDoNotMoveTheClock) {
  const VoiceId v = device_.CreateVoice();
  device_.Play(v, second_, false);
  device_.Update(-5.0f);
  device_.Update(NAN);
  device_.Update(INFINITY);
  EXPECT_TRUE(device_.IsPlaying(v));
  device_.Update(1.01f);
  EXPECT_FALSE(device_.IsPlaying(v));
}

// Voices of different lengths, started together, end one by one and several in one update: each
// plays exactly as long as its own clip, whichever ended beside it.
TEST_F(SilentDevice, EachOfManyVoicesEndsAfterItsOwnLength) {
  const double lengths[] = {0.25, 1.0, 0.5, 0.25, 2.0, 0.75, 0.5, 1.5, 0.25, 1.0};
  std::vector<VoiceId> voices;
  for (std::size_t i = 0; i < std::size(lengths); ++i) {
    voices.push_back(device_.CreateVoice());
    device_.Play(voices.back(), Tone("tono", lengths[i]), false);
  }
  const VoiceId loop = device_.CreateVoice();
  device_.Play(loop, Tone("vuelta", 0.3), true);
  for (int step = 1; step <= 10; ++step) {
    device_.Update(0.2f);
    const double now = 0.2 * step;
    for (std::size_t i = 0; i < voices.size(); ++i) {
      // Away from the ends only, where the float steps cannot tip it either way.
      if (std::abs(now - lengths[i]) < 0.01) continue;
      EXPECT_EQ(device_.IsPlaying(voices[i]), now < lengths[i])
          << "a clip of " << lengths[i] << " s after " << now << " s";
    }
    EXPECT_TRUE(device_.IsPlaying(loop));
  }
}

}  // namespace

// The device walks its voices only while one plays: every way a voice stops (its end, a stop,
// destroyed, a replay of an empty clip) leaves the others timed, and one played after all were
// silent is timed again.
TEST_F(SilentDevice, VoicesAreTimedWhateverStoppedTheOthers) {
  const ClipData empty = Tone("nada", 0.0);
  const VoiceId ends = device_.CreateVoice();
  const VoiceId stopped = device_.CreateVoice();
  const VoiceId gone = device_.CreateVoice();
  const VoiceId emptied = device_.CreateVoice();
  for (VoiceId v : {ends, stopped, gone, emptied}) device_.Play(v, second_, false);
  device_.Play(ends, Tone("corto", 0.2), false);
  device_.Update(0.3f);
  EXPECT_FALSE(device_.IsPlaying(ends));
  device_.Stop(stopped);
  device_.Stop(stopped);  // Stopped twice: still one voice fewer.
  device_.DestroyVoice(gone);
  device_.Play(emptied, empty, false);
  EXPECT_FALSE(device_.IsPlaying(emptied));
  device_.Update(5.0f);  // Nothing plays.

  const VoiceId later = device_.CreateVoice();
  device_.Play(later, second_, false);
  device_.Play(ends, second_, true);
  device_.Update(0.9f);
  EXPECT_TRUE(device_.IsPlaying(later));
  device_.Update(0.2f);
  EXPECT_FALSE(device_.IsPlaying(later));
  EXPECT_TRUE(device_.IsPlaying(ends));  // The loop wraps.
  device_.Stop(ends);
  device_.Play(later, second_, false);
  device_.Update(1.1f);
  EXPECT_FALSE(device_.IsPlaying(later));
}
