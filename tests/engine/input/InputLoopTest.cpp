// Scripted input through the real loop, and recordings that replay it exactly.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "InputTestSupport.h"
#include "engine/input/Input.h"
#include "engine/setup/EngineWorld.h"

using namespace derrape;
using derrape::testing::Script;

namespace {

// One line describing every answer Input gives that a game would ask for.
std::string Snapshot(const Input& in) {
  // Floats formatted with {} keep enough digits to be read back exactly, so equal strings mean
  // equal values and even a last-bit difference shows. The leading frame number exposes a run that
  // is shifted by a frame.
  std::string s = fmt::format("frame {}:", in.Frame());
  for (const char* a : {"Horizontal", "Accelerate", "Brake/Reverse", "Turbo", "Horizontal P2"}) {
    s += fmt::format(" {}={}/{}", a, in.Axis(a), in.DirectAxis(a));
  }
  for (const char* b : {"Turbo", "Pause", "Brake/Reverse", "Camera", "Horn"}) {
    // The three flags are held, down and up, printed without separators: "truetruefalse" is a
    // button pressed on this very frame.
    s += fmt::format(" {}={}{}{}", b, in.Button(b), in.ButtonDown(b), in.ButtonUp(b));
  }
  for (const char* k : {"Escape", "Space", "Up", "Left"}) {
    s += fmt::format(" {}={}{}{}", k, in.Key(k), in.KeyDown(k), in.KeyUp(k));
  }
  s += fmt::format(" mouse=({},{}){}{}{}", in.MousePosition().x, in.MousePosition().y,
                   in.MouseButton(0), in.MouseButtonDown(0), in.MouseButtonUp(0));
  s += fmt::format(" pad={}{}/{}/{}", in.PadButton(0, "A"), in.PadButtonDown(0, "A"),
                   in.PadAxis(0, "LeftX"), in.PadAxis(1, "RightTrigger"));
  // Touches are written in the order Input lists them, so a change of order counts as a difference
  // too.
  for (const TouchPoint& t : in.Touches()) {
    s +=
        fmt::format(" touch{}({},{}){}", t.id, t.position.x, t.position.y, TouchPhaseName(t.phase));
  }
  return s;
}

// Writes down what Input answers on every frame, as a game component would see it.
struct Watcher : Component {
  // Not owned. It must be set before the first frame, since Frame uses it without a check.
  std::vector<std::string>* seen = nullptr;
  void Frame(float) override { seen->push_back(Snapshot(GetWorld().GetInput())); }
};

// Runs `frames` frames of a world whose input follows `script`; `devices` may report more
// input before each frame. Returns what the watcher saw, and the recording if asked for.
std::vector<std::string> RunWatched(const std::vector<InputEvent>& script, int frames,
                                    const std::function<void(Input&, int)>& devices = {},
                                    std::string* recording = nullptr) {
  // Declared before the world so that it outlives the watcher pointing at it.
  std::vector<std::string> seen;
  EngineWorld world;
  world.CreateObject("watcher").Add<Watcher>().seen = &seen;
  Input& input = world.GetInput();
  input.SetScript(script);
  // Started before the first frame, so events of frame 0 are recorded too.
  if (recording) input.StartRecording();
  for (int f = 0; f < frames; ++f) {
    // Called before RunFrame, so what the devices report here is part of frame f.
    if (devices) devices(input, f);
    world.RunFrame(1.0f / 60.0f);
  }
  if (recording) *recording = input.RecordedScript();
  return seen;
}

// The script lists frame 5 before frame 3, so the frame number must decide when an event applies,
// not its place in the list.
TEST(InputInTheLoop, ScriptedEventsLandOnTheirFrames) {
  struct Seen {
    float horizontal;
    bool turboDown, turboHeld, turboUp, escapeDown;
  };
  std::vector<Seen> seen;
  struct Probe : Component {
    std::vector<Seen>* out = nullptr;
    void Frame(float) override {
      const Input& in = GetWorld().GetInput();
      out->push_back({in.Axis("Horizontal"), in.ButtonDown("Turbo"), in.Button("Turbo"),
                      in.ButtonUp("Turbo"), in.KeyDown("Escape")});
    }
  };
  EngineWorld world;
  world.CreateObject("probe").Add<Probe>().out = &seen;
  world.GetInput().SetScript(Script(R"([
      {"frame": 2, "axis": "Horizontal", "value": 1},
      {"frame": 5, "button": "Turbo", "down": true},
      {"frame": 3, "key": "Escape", "down": true},
      {"frame": 6, "button": "Turbo", "down": false},
      {"frame": 7, "axis": "Horizontal", "value": -0.5}])"));
  for (int f = 0; f < 9; ++f) world.RunFrame(0.02f);
  ASSERT_EQ(seen.size(), 9u);
  for (int f = 0; f < 9; ++f) {
    SCOPED_TRACE("frame " + std::to_string(f));
    // An axis keeps its value until the next event: 0 on frames 0 and 1, 1 on frames 2 to 6, then
    // -0.5.
    const float horizontal = f < 2 ? 0.0f : f < 7 ? 1.0f : -0.5f;
    EXPECT_FLOAT_EQ(seen[f].horizontal, horizontal);
    EXPECT_EQ(seen[f].turboDown, f == 5);
    EXPECT_EQ(seen[f].turboHeld, f == 5);
    EXPECT_EQ(seen[f].turboUp, f == 6);
    EXPECT_EQ(seen[f].escapeDown, f == 3);
  }
}

// Four frames, 0 to 3, have run when the script is set. The press meant for frame 1 is late and
// applies on frame 4, while the release still waits for frame 6, so Space reads down on 4 and 5
// only.
TEST(InputInTheLoop, EventsOfFramesAlreadyRunApplyOnTheNext) {
  EngineWorld world;
  Input& input = world.GetInput();
  for (int f = 0; f < 4; ++f) world.RunFrame(0.02f);
  input.SetScript(Script(R"([{"frame": 1, "key": "Space", "down": true},
                             {"frame": 6, "key": "Space", "down": false}])"));
  input.StartRecording();
  std::vector<bool> down;
  for (int f = 4; f < 8; ++f) {
    world.RunFrame(0.02f);
    // Read after RunFrame returns, when Input still answers for the frame that just ran.
    down.push_back(input.Key("Space"));
  }
  EXPECT_EQ(down, (std::vector<bool>{true, true, false, false}));
  // The late event is recorded on the frame it actually applied.
  ASSERT_EQ(input.Recorded().size(), 2u);
  EXPECT_EQ(input.Recorded()[0].frame, 4u);
  EXPECT_EQ(input.Recorded()[1].frame, 6u);
  // A late event counts as consumed, so the script is finished once the release has applied.
  EXPECT_TRUE(input.ScriptFinished());
}

// Runs a script and device reports together while recording, then replays the recording alone.
// Every answer in the snapshots must match on every frame. Turbo goes down and up within frame 2,
// so the order of events inside a frame has to survive as well.
TEST(InputInTheLoop, RecordingReplaysIdenticallyFrameByFrame) {
  const std::vector<InputEvent> script = Script(R"([
      {"frame": 0, "axis": "Horizontal", "value": 0.3},
      {"frame": 1, "key": "Up", "down": true},
      {"frame": 2, "button": "Turbo", "down": true},
      {"frame": 2, "button": "Turbo", "down": false},
      {"frame": 4, "pad": 0, "padAxis": "LeftX", "value": -0.7},
      {"frame": 5, "mouse": 0, "down": true, "x": 10, "y": 20},
      {"frame": 6, "touch": 0, "phase": "began", "x": 100, "y": 200},
      {"frame": 8, "key": "Up", "down": false},
      {"frame": 9, "touch": 0, "phase": "ended", "x": 120, "y": 190}])");
  // Devices report between frames, as the window app's event loop does.
  auto devices = [](Input& in, int frame) {
    switch (frame) {
      case 1:
        in.PressKey("Escape");
        break;
      case 2:
        in.ReleaseKey("Escape");
        in.PressKey("Left");
        break;
      case 3:
        in.SetPadButton(0, "A", true);
        // Has more digits than a rounded text form would keep; the recording must return the same
        // float.
        in.SetPadAxis(1, "RightTrigger", 0.123456f);
        break;
      case 4:
        in.MoveMouse({33.25f, 44.5f});
        in.SetVirtualButton("Horn", true);
        break;
      case 5:
        in.SetPadButton(0, "A", false);
        in.ReleaseKey("Left");
        break;
      case 6:
        in.SetVirtualAxis("Horizontal P2", -0.1f);
        // Releases the button that the script pressed on frame 5: script and devices act on one
        // shared state.
        in.SetMouseButton(0, false);
        break;
      case 7:
        // Moves the touch that the script began on frame 6 and ends on frame 9, while touch 1
        // begins here and is still down when the run stops.
        in.Touch(0, TouchPhase::kMoved, {101.5f, 203.0f});
        in.Touch(1, TouchPhase::kBegan, {1, 2});
        break;
      case 8:
        // Pressed and released between two frames, so the recording has to keep both events for
        // the replay to give the same down and up answers.
        in.PressKey("Space");
        in.ReleaseKey("Space");
        break;
      default:
        break;
    }
  };
  std::string recording;
  // Twelve frames go past the last event on frame 9, so the settled state is compared too.
  const std::vector<std::string> live = RunWatched(script, 12, devices, &recording);

  const InputScriptParse replay = ParseInputScript(recording, "recording");
  ASSERT_TRUE(replay.Ok()) << replay.error << "\n" << recording;
  // Neither the script nor the devices are passed again; the recording has to contain the events
  // of both.
  const std::vector<std::string> replayed = RunWatched(replay.events, 12);
  // Must hold before the loop, which indexes both lists with the same f.
  ASSERT_EQ(replayed.size(), live.size());
  for (std::size_t f = 0; f < live.size(); ++f) EXPECT_EQ(replayed[f], live[f]);

  // The run must have exercised what it claims to compare: the devices changed the answers.
  EXPECT_NE(live, RunWatched(script, 12));
}

}  // namespace
