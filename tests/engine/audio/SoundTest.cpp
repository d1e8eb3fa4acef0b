#include <gtest/gtest.h>

#include "engine/audio/Sound.h"
#include "engine/setup/EngineWorld.h"
#include "tests/engine/SceneFixture.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

// A quarter is exact in binary, so the frame times add up without rounding error and the stopping
// frame is certain.
constexpr float kFrame = 0.25f;

// The order of the members matters: the object is created in the world and the sound on the
// object, and both references last only as long as the world.
struct Fixture {
  EngineWorld world;
  Object& object = world.CreateObject("Motor");
  Sound& sound = object.Add<Sound>();
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.RunFrame(kFrame);
  }
};

}  // namespace

TEST(Sound, NonLoopingSoundStopsAfterLengthOverPitch) {
  struct Case {
    float length;
    float pitch;
    bool loop;
    int framesPlaying;  // Frames after which it still plays; -1: it never stops.
  };
  // A clip plays for length over pitch. 2 s at pitch 0.5 lasts 4 s, or 16 frames, so it still
  // plays after 15; 1 s at pitch 2 lasts 2 frames, so it still plays after 1.
  const Case cases[] = {
      {1.0f, 1.0f, false, 3},  // Stops in the 4th frame of a quarter second.
      {1.0f, 2.0f, false, 1},  // Twice as fast.
      {2.0f, 0.5f, false, 15}, {0.0f, 1.0f, false, 0},  // An empty clip is over at once.
      {1.0f, 1.0f, true, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "length " << c.length << " pitch " << c.pitch);
    Fixture f;
    f.sound.length = c.length;
    f.sound.pitch = c.pitch;
    f.sound.loop = c.loop;
    f.sound.Play();
    if (c.framesPlaying >= 0) {
      f.Run(c.framesPlaying);
      EXPECT_TRUE(f.sound.IsPlaying());
      // One more frame has to end it, which pins the stop to a single frame.
      f.Run(1);
      EXPECT_FALSE(f.sound.IsPlaying());
      EXPECT_EQ(f.sound.Time(), 0.0f);
    } else {
      f.Run(10);
      EXPECT_TRUE(f.sound.IsPlaying());
      EXPECT_FLOAT_EQ(f.sound.Time(), 0.5f);  // 2.5 s into a 1 s clip, wrapped.
    }
    // Neither ending nor wrapping round counts as another play.
    EXPECT_EQ(f.sound.PlayCount(), 1);
  }
}

TEST(Sound, EveryPlayIsCountedAndRestartsTheClip) {
  Fixture f;
  // Lets the component start, which is when playOnStart would have played it.
  f.Run(1);
  EXPECT_EQ(f.sound.PlayCount(), 0);  // playOnStart is off by default.
  f.sound.Play();
  f.Run(2);
  EXPECT_FLOAT_EQ(f.sound.Time(), 0.5f);
  f.sound.Play();
  // No frame has run since Play, so Play itself rewinds the clip.
  EXPECT_EQ(f.sound.Time(), 0.0f);
  EXPECT_EQ(f.sound.PlayCount(), 2);
  f.sound.Stop();
  EXPECT_FALSE(f.sound.IsPlaying());
  EXPECT_EQ(f.sound.PlayCount(), 2);
}

TEST(Sound, DisablingTheComponentOrItsObjectStopsIt) {
  for (bool viaObject : {false, true}) {
    SCOPED_TRACE(viaObject ? "object inactive" : "component disabled");
    Fixture f;
    f.sound.loop = true;
    f.sound.Play();
    f.Run(1);
    // Both ways of switching off go through one lambda, so they must pass the very same checks.
    auto setOn = [&](bool on) { viaObject ? f.object.SetActive(on) : f.sound.SetEnabled(on); };
    setOn(false);
    EXPECT_FALSE(f.sound.IsPlaying());  // Silent at once.
    f.sound.Play();                     // Ignored: it cannot play while off.
    EXPECT_EQ(f.sound.PlayCount(), 1);
    // Frames run both while it is off and after it is back on, so a delayed resume would show.
    f.Run(2);
    setOn(true);
    f.Run(1);
    EXPECT_FALSE(f.sound.IsPlaying());  // Turned back on, it stays stopped.
    EXPECT_EQ(f.sound.Time(), 0.0f);
    f.sound.Play();
    f.Run(1);
    EXPECT_TRUE(f.sound.IsPlaying());
    EXPECT_EQ(f.sound.PlayCount(), 2);
  }
}

TEST(Sound, SceneSetsFieldsByNameAndPlayOnStartPlaysOnce) {
  EngineWorld world;
  BuildScene(world, R"({"objects": [{"name": "Meta", "components": [
    {"type": "Sound", "clip": "campana", "volume": 0.5, "pitch": 1.5, "loop": false,
     "playOnStart": true, "length": 3}]}]})");
  Sound* sound = world.Find("Meta")->Get<Sound>();
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->clip, "campana");
  EXPECT_EQ(sound->volume, 0.5f);
  EXPECT_EQ(sound->pitch, 1.5f);
  EXPECT_FALSE(sound->loop);
  EXPECT_EQ(sound->length, 3.0f);
  // The sound needs 8 frames of the 10, so the two left over would show it starting again.
  for (int i = 0; i < 10; ++i) world.RunFrame(kFrame);
  EXPECT_EQ(sound->PlayCount(), 1);
  EXPECT_FALSE(sound->IsPlaying());  // 3 s at pitch 1.5 is over in 2 s.
  // The count can be read by its field name although a scene may not set it, as the next test
  // shows.
  EXPECT_EQ(sound->Type()->FindField("playCount")->dump(*sound), 1);
  EXPECT_EQ(sound->Type()->FindField("playing")->dump(*sound), false);

  ExpectFieldsRoundTrip(world, "Sound");
}

TEST(Sound, SceneRefusesBadFieldsNamingTheObjectPathAndField) {
  struct Case {
    const char* component;
    const char* field;
    const char* why;
  };
  // Each row breaks one rule, and the error must name both the field and the rule. Pitch may not
  // be 0 because playing time is length divided by pitch, while a length of 0 is allowed.
  const Case cases[] = {
      {R"({"type": "Sound", "clips": "a"})", "Sound.clips", "unknown field"},
      {R"({"type": "Sound", "volume": 1.5})", "Sound.volume", "from 0 to 1"},
      {R"({"type": "Sound", "pitch": 0})", "Sound.pitch", "more than 0"},
      {R"({"type": "Sound", "length": -2})", "Sound.length", "at least 0"},
      {R"({"type": "Sound", "loop": 1})", "Sound.loop", "expected a bool"},
      {R"({"type": "Sound", "playCount": 2})", "Sound.playCount", "private"},
  };
  for (const Case& c : cases) {
    const std::string error = SceneErrorOf(OneComponentScene(c.component));
    EXPECT_NE(error.find("\"Pista/Coche\""), std::string::npos) << error;
    EXPECT_NE(error.find(c.field), std::string::npos) << c.component << " -> " << error;
    EXPECT_NE(error.find(c.why), std::string::npos) << c.component << " -> " << error;
  }
}

TEST(Sound, StartsAreListedInOrderWithTheirFrameAndTheRingKeepsTheLatest) {
  EngineWorld world;
  Object& coche = world.CreateObject("Coche");
  // A child of Coche, so its starts are listed under the path Coche/Humo.
  Object& humo = world.CreateObject("Humo", &coche);
  Sound& motor = coche.Add<Sound>();
  motor.clip = "motor";
  Sound& derrape = humo.Add<Sound>();
  derrape.clip = "derrape";
  world.RunFrame(kFrame);  // Frame 1 starts the components.
  motor.Play();
  derrape.Play();
  world.RunFrame(kFrame);
  derrape.Play();  // Between frames: it belongs to the frame about to run, frame 3.
  derrape.SetEnabled(false);
  derrape.Play();  // Not live: no start.
  const auto starts = world.GetSoundStarts().InOrder();
  ASSERT_EQ(starts.size(), 3u);
  struct Expected {
    std::uint64_t frame;
    double gameTime;
    const char* path;
    const char* clip;
  };
  // A start made between frames carries the number of the next frame and the game time reached so
  // far: after one frame of 0.25 s that is frame 2 at 0.25, after two it is frame 3 at 0.5.
  const Expected expected[] = {{2, 0.25, "Coche", "motor"},
                               {2, 0.25, "Coche/Humo", "derrape"},
                               {3, 0.5, "Coche/Humo", "derrape"}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(starts[i]->frame, expected[i].frame) << i;
    EXPECT_DOUBLE_EQ(starts[i]->gameTime, expected[i].gameTime) << i;
    EXPECT_EQ(starts[i]->path, expected[i].path) << i;
    EXPECT_EQ(starts[i]->clip, expected[i].clip) << i;
  }

  // Seven starts more than the ring holds. They push out the three above and then motor 0 to motor
  // 6, so motor 7 is the oldest left.
  for (std::size_t i = 0; i < SoundStarts::kKept + 7; ++i) {
    // The name changes before each Play, so every start must keep its own copy of it to pass the
    // checks below.
    motor.clip = "motor " + std::to_string(i);
    motor.Play();
  }
  const auto kept = world.GetSoundStarts().InOrder();
  ASSERT_EQ(kept.size(), SoundStarts::kKept);
  // The total also counts the starts that the ring has dropped.
  EXPECT_EQ(world.GetSoundStarts().Total(), 3 + SoundStarts::kKept + 7);
  EXPECT_EQ(kept.front()->clip, "motor 7");
  EXPECT_EQ(kept.back()->clip, "motor " + std::to_string(SoundStarts::kKept + 6));
}

namespace {

// Plays the sound on its frame `at`, as a car's script starts its engine clip.
struct Player : Component {
  Sound* sound = nullptr;
  int at = 0;
  int frame = 0;
  void Frame(float) override {
    if (frame++ == at) sound->Play();
  }
};

}  // namespace

// A silent source rests out of the frame list; played by a component that runs before it, it
// counts that frame's time as a source that never rested does; by one after it, from the next.
TEST(Sound, ASilentSourceRestsAndAPlayWakesItInTime) {
  for (const bool playerFirst : {true, false}) {
    SCOPED_TRACE(playerFirst ? "played before its frame" : "played after its frame");
    EngineWorld world;
    Player* player = nullptr;
    if (playerFirst) player = &world.CreateObject("Guion").Add<Player>();
    Sound& sound = world.CreateObject("Motor").Add<Sound>();
    if (!playerFirst) player = &world.CreateObject("Guion").Add<Player>();
    sound.length = 10.0f;
    player->sound = &sound;
    player->at = 2;
    world.RunFrame(kFrame);
    EXPECT_TRUE(sound.Idle());
    world.RunFrame(kFrame);
    world.RunFrame(kFrame);  // The play.
    EXPECT_FALSE(sound.Idle());
    EXPECT_FLOAT_EQ(sound.Time(), playerFirst ? kFrame : 0.0f);
    world.RunFrame(kFrame);
    EXPECT_FLOAT_EQ(sound.Time(), playerFirst ? 2 * kFrame : kFrame);
    sound.Stop();
    world.RunFrame(kFrame);
    EXPECT_TRUE(sound.Idle());
    EXPECT_EQ(sound.PlayCount(), 1);
  }
}
