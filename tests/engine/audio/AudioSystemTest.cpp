// Sound components mirrored onto the device through the real loop, on OpenAL's null output and
// on the silent device alike.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Sound.h"
#include "engine/setup/EngineWorld.h"

using namespace derrape;

namespace derrape {

// The output's name in test names and messages, rather than the enum's bytes. Beside the enum,
// where GoogleTest's printer looks for it; this file's own, so it has internal linkage.
static void PrintTo(AudioOutput output, std::ostream* os) {
  *os << (output == AudioOutput::kDevice ? "NullOpenAl" : "Muted");
}

}  // namespace derrape

namespace {

class AudioSystemTest : public ::testing::TestWithParam<AudioOutput> {
 protected:
  AudioSystemTest() {
    ClipData clip{.name = "motor"};
    clip.samples.assign(22050, 1000);  // Half a second.
    clips.Add(std::move(clip));
  }
  void Frame() {
    world.RunFrame(0.1f);
    system.Update(world, 0.1f);
  }
  Sound& AddSound(const char* name, const char* clip) {
    Sound& s = world.CreateObject(name).Add<Sound>();
    s.clip = clip;
    return s;
  }

  EngineWorld world;
  ClipLibrary clips;
  AudioDevice device{(::setenv("ALSOFT_DRIVERS", "null", 0), GetParam())};
  AudioSystem system{device, clips};
};

}  // namespace

TEST_P(AudioSystemTest, AVoiceFollowsItsSound) {
  Sound& s = AddSound("Coche", "motor");
  s.playOnStart = true;
  s.loop = true;
  s.volume = 0.5f;
  s.pitch = 1.5f;
  Frame();
  const VoiceId voice = system.VoiceOf(s);
  ASSERT_NE(voice, kNoVoice);
  EXPECT_TRUE(device.IsPlaying(voice));
  EXPECT_FLOAT_EQ(device.Volume(voice), 0.5f);
  EXPECT_FLOAT_EQ(device.Pitch(voice), 1.5f);
  EXPECT_FLOAT_EQ(s.length, 0.5f);  // Taken from the clip.

  s.pitch = 2.0f;  // The engine note follows the speed.
  Frame();
  EXPECT_FLOAT_EQ(device.Pitch(voice), 2.0f);
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_TRUE(device.IsPlaying(voice)) << "a loop keeps playing";
  // After frames where they stayed the same, a new volume and pitch still reach the voice.
  s.volume = 0.25f;
  Frame();
  EXPECT_FLOAT_EQ(device.Volume(voice), 0.25f);
  EXPECT_FLOAT_EQ(device.Pitch(voice), 2.0f);
  s.pitch = 0.75f;
  Frame();
  EXPECT_FLOAT_EQ(device.Volume(voice), 0.25f);
  EXPECT_FLOAT_EQ(device.Pitch(voice), 0.75f);

  s.Stop();
  Frame();
  EXPECT_FALSE(device.IsPlaying(voice));
  s.Play();
  Frame();
  EXPECT_TRUE(device.IsPlaying(voice));
}

TEST_P(AudioSystemTest, AClipEndsAndARestartPlaysAgain) {
  Sound& s = AddSound("Claxon", "motor");
  Frame();
  EXPECT_FALSE(device.IsPlaying(system.VoiceOf(s)));
  s.Play();
  Frame();
  EXPECT_TRUE(device.IsPlaying(system.VoiceOf(s)));
  for (int i = 0; i < 8; ++i) Frame();
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_FALSE(device.IsPlaying(system.VoiceOf(s)));
}

TEST_P(AudioSystemTest, AGoneSoundFreesItsVoiceAndAnUnknownClipIsSilentAndSaid) {
  Sound& a = AddSound("A", "motor");
  a.playOnStart = true;
  Sound& b = AddSound("B", "no existe");
  b.playOnStart = true;
  Frame();
  EXPECT_EQ(system.Voices(), 2u);
  EXPECT_EQ(device.VoiceCount(), 2u);
  EXPECT_FALSE(device.IsPlaying(system.VoiceOf(b)));
  const auto& lines = world.GetLog().Lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("no existe") != l.npos; }));

  a.GetObject().SetActive(false);  // Silenced at once, voice freed.
  world.Destroy(b.GetObject());
  Frame();
  EXPECT_EQ(system.Voices(), 0u);
  EXPECT_EQ(device.VoiceCount(), 0u);
}

// The sounds after one that goes move up the world's list: each keeps its own voice and goes
// on following its own volume, and a sound made afterwards gets a voice of its own.
TEST_P(AudioSystemTest, SoundsAfterAGoneOneKeepTheirVoices) {
  Sound& a = AddSound("A", "motor");
  Sound& b = AddSound("B", "motor");
  Sound& c = AddSound("C", "motor");
  for (Sound* s : {&a, &b, &c}) s->loop = s->playOnStart = true;
  Frame();
  const VoiceId vb = system.VoiceOf(b), vc = system.VoiceOf(c);
  world.Destroy(a.GetObject());
  Frame();
  b.volume = 0.3f;
  c.volume = 0.6f;
  Frame();
  EXPECT_EQ(system.VoiceOf(b), vb);
  EXPECT_EQ(system.VoiceOf(c), vc);
  EXPECT_FLOAT_EQ(device.Volume(vb), 0.3f);
  EXPECT_FLOAT_EQ(device.Volume(vc), 0.6f);
  Sound& d = AddSound("D", "motor");
  d.volume = 0.2f;
  Frame();
  EXPECT_EQ(system.Voices(), 3u);
  EXPECT_NE(system.VoiceOf(d), kNoVoice);
  EXPECT_NE(system.VoiceOf(d), vc);
  EXPECT_FLOAT_EQ(device.Volume(system.VoiceOf(d)), 0.2f);
  b.GetObject().SetActive(false);
  Frame();
  EXPECT_EQ(system.VoiceOf(b), kNoVoice);
  EXPECT_EQ(system.Voices(), 2u);
  c.volume = 0.9f;
  Frame();
  EXPECT_FLOAT_EQ(device.Volume(vc), 0.9f);
}

// A clip from a recipe is made only when a device really plays it: the silent device times
// the voice by the recipe's length alone, and the component takes that length either way.
TEST_P(AudioSystemTest, ARecipeIsMadeOnlyForADeviceThatPlaysIt) {
  clips.AddRecipe(
      Recipe{.name = "pito",
             .layers = {RecipeLayer{.freqStart = 880, .freqEnd = 880, .duration = 0.25f}}});
  Sound& s = AddSound("Pito", "pito");
  s.playOnStart = true;
  Frame();
  EXPECT_FLOAT_EQ(s.length, 0.25f);
  EXPECT_TRUE(device.IsPlaying(system.VoiceOf(s)));
  EXPECT_EQ(clips.Made(), device.Real() ? 2u : 1u);  // "motor" was added made.
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_FALSE(device.IsPlaying(system.VoiceOf(s)));
}

// A silent sound rests and its voice with it; what changed meanwhile (levels, the clip) reaches
// the voice and the component when it plays again, in that frame.
TEST_P(AudioSystemTest, ARestingSoundHandsItsChangesOverWhenItPlays) {
  ClipData largo{.name = "largo"};
  largo.samples.assign(88200, 1000);  // Two seconds.
  clips.Add(std::move(largo));
  Sound& s = AddSound("Bocina", "motor");
  Frame();
  Frame();
  ASSERT_TRUE(s.Idle());
  const VoiceId voice = system.VoiceOf(s);
  ASSERT_NE(voice, kNoVoice);
  s.volume = 0.3f;
  s.pitch = 0.5f;
  s.clip = "largo";
  Frame();
  EXPECT_EQ(system.VoiceOf(s), voice);  // Still its voice while it rests.
  s.Play();
  Frame();
  EXPECT_TRUE(device.IsPlaying(voice));
  EXPECT_FLOAT_EQ(device.Volume(voice), 0.3f);
  EXPECT_FLOAT_EQ(device.Pitch(voice), 0.5f);
  EXPECT_FLOAT_EQ(s.length, 2.0f);
  for (int i = 0; i < 30; ++i) Frame();  // Three seconds of a four-second play at half pitch.
  EXPECT_TRUE(s.IsPlaying());
  EXPECT_TRUE(device.IsPlaying(voice));
}

// Sounds move up the world's list when one that had already gone quiet (its voice freed) is
// destroyed: no voice goes then, and each sound, resting or playing, still drives its own voice
// from its new place, in both directions.
TEST_P(AudioSystemTest, SoundsMovedUpTheListFollowTheirOwnVoices) {
  Sound& a = AddSound("A", "motor");
  Sound& resting = AddSound("Bocina", "motor");
  Sound& playing = AddSound("Motor", "motor");
  a.playOnStart = true;
  playing.loop = playing.playOnStart = true;
  Frame();
  Frame();
  ASSERT_TRUE(resting.Idle());
  const VoiceId vr = system.VoiceOf(resting), vp = system.VoiceOf(playing);
  a.SetEnabled(false);
  Frame();
  ASSERT_EQ(system.Voices(), 2u);
  world.Destroy(a.GetObject());
  Frame();
  ASSERT_EQ(system.Voices(), 2u);
  EXPECT_EQ(system.VoiceOf(resting), vr);
  EXPECT_EQ(system.VoiceOf(playing), vp);
  EXPECT_FALSE(device.IsPlaying(vr));
  EXPECT_TRUE(device.IsPlaying(vp));

  resting.volume = 0.4f;
  resting.Play();
  playing.Stop();
  Frame();
  EXPECT_TRUE(device.IsPlaying(vr));
  EXPECT_FLOAT_EQ(device.Volume(vr), 0.4f);
  EXPECT_FALSE(device.IsPlaying(vp));
  for (int i = 0; i < 8; ++i) Frame();  // The horn's half second is over; it rests again.
  EXPECT_FALSE(device.IsPlaying(vr));
  playing.volume = 0.7f;
  playing.Play();
  Frame();
  EXPECT_TRUE(device.IsPlaying(vp));
  EXPECT_FLOAT_EQ(device.Volume(vp), 0.7f);
  EXPECT_FALSE(device.IsPlaying(vr));
}

INSTANTIATE_TEST_SUITE_P(Outputs, AudioSystemTest,
                         ::testing::Values(AudioOutput::kDevice, AudioOutput::kMute),
                         [](const auto& p) { return ::testing::PrintToString(p.param); });
