#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "InputTestSupport.h"
#include "engine/input/Input.h"

using namespace derrape;
using derrape::testing::FrameDriver;

namespace {

class InputFrames : public ::testing::Test {
 protected:
  Input input;
  // Works on the input above through a reference. No frame is open at first, so the first Next()
  // only begins frame 0.
  FrameDriver frames{input};
};

// No bindings are set up here, so it is Input's defaults that tie Space to Turbo. The key and the
// button must show the same edges.
TEST_F(InputFrames, PressHoldReleaseEdgesLastOneFrame) {
  input.PressKey("Space");
  frames.Next();
  EXPECT_TRUE(input.Key("Space"));
  EXPECT_TRUE(input.KeyDown("Space"));
  EXPECT_TRUE(input.Button("Turbo"));
  EXPECT_TRUE(input.ButtonDown("Turbo"));
  EXPECT_FALSE(input.ButtonUp("Turbo"));

  frames.Next();
  EXPECT_TRUE(input.Button("Turbo"));
  EXPECT_FALSE(input.ButtonDown("Turbo"));
  EXPECT_FALSE(input.KeyDown("Space"));

  input.ReleaseKey("Space");
  frames.Next();
  EXPECT_FALSE(input.Button("Turbo"));
  EXPECT_TRUE(input.ButtonUp("Turbo"));
  EXPECT_TRUE(input.KeyUp("Space"));

  frames.Next();
  EXPECT_FALSE(input.ButtonUp("Turbo"));
  EXPECT_FALSE(input.KeyUp("Space"));
}

// Both reports come before the frame begins, so the last state is up. A quick tap must not get
// lost for that reason, so the frame shows both edges while the button reads as not held.
TEST_F(InputFrames, PressAndReleaseWithinOneFrameShowBothEdges) {
  input.PressKey("Escape");
  input.ReleaseKey("Escape");
  input.SetVirtualButton("Camera", true);
  input.SetVirtualButton("Camera", false);
  frames.Next();
  // Pause is reached through the Escape key and Camera through a virtual button, so both routes
  // meet the same expectations.
  for (const char* button : {"Pause", "Camera"}) {
    EXPECT_TRUE(input.ButtonDown(button)) << button;
    EXPECT_TRUE(input.ButtonUp(button)) << button;
    EXPECT_FALSE(input.Button(button)) << button;
  }
  EXPECT_TRUE(input.KeyDown("Escape"));
  EXPECT_TRUE(input.KeyUp("Escape"));
  frames.Next();
  EXPECT_FALSE(input.ButtonDown("Pause"));
  EXPECT_FALSE(input.ButtonUp("Pause"));
}

// Edges come from the combined state of a button's sources. Space, then Space with X, then X alone
// is one unbroken hold, and ButtonUp comes only when the last source lets go.
TEST_F(InputFrames, ButtonEdgesFollowAllSourcesTogether) {
  input.PressKey("Space");
  frames.Next();
  input.SetPadButton(0, "X", true);  // Turbo on the pad while Space still holds it.
  frames.Next();
  EXPECT_FALSE(input.ButtonDown("Turbo"));
  // The pad button has an edge of its own, even though Turbo shows none in this frame.
  EXPECT_TRUE(input.PadButtonDown(0, "X"));
  input.ReleaseKey("Space");
  frames.Next();
  EXPECT_TRUE(input.Button("Turbo"));
  EXPECT_FALSE(input.ButtonUp("Turbo"));
  input.SetPadButton(0, "X", false);
  frames.Next();
  EXPECT_FALSE(input.Button("Turbo"));
  EXPECT_TRUE(input.ButtonUp("Turbo"));
  EXPECT_TRUE(input.PadButtonUp(0, "X"));
}

TEST_F(InputFrames, RepeatedPressIsNoNewEdge) {
  input.PressKey("Up");
  frames.Next();
  input.PressKey("Up");
  frames.Next();
  EXPECT_TRUE(input.Key("Up"));
  EXPECT_FALSE(input.KeyDown("Up"));
}

// Frame 0 is already open when the reports arrive, and its answers must not change halfway, so
// that all code run in one frame sees the same input.
TEST_F(InputFrames, ReportsDuringAFrameWaitForTheNext) {
  frames.Next();
  input.PressKey("Up");
  input.SetVirtualAxis("Horizontal", 1.0f);
  EXPECT_FALSE(input.Key("Up"));
  EXPECT_FLOAT_EQ(input.Axis("Horizontal"), 0.0f);
  frames.Next();
  EXPECT_TRUE(input.KeyDown("Up"));
  EXPECT_FLOAT_EQ(input.Axis("Horizontal"), 1.0f);
}

TEST_F(InputFrames, VirtualAxisHoldsUntilChanged) {
  input.SetVirtualAxis("Horizontal", 3.0f);  // Clamped.
  frames.Next();
  EXPECT_FLOAT_EQ(input.Axis("Horizontal"), 1.0f);
  frames.Next();
  EXPECT_FLOAT_EQ(input.Axis("Horizontal"), 1.0f);
  input.SetVirtualAxis("Horizontal", 0.0f);
  frames.Next();
  EXPECT_FLOAT_EQ(input.Axis("Horizontal"), 0.0f);
}

// The game asks the same axes several times a frame and across frames where nothing changes;
// every change of a source, and new bindings, show at the next ask, however often it was asked.
TEST_F(InputFrames, AnAxisAskedAgainAndAgainFollowsEveryChangeOfItsSources) {
  auto horizontal = [&] { return input.Axis("Horizontal"); };
  const struct {
    const char* what;
    std::function<void()> change;
    float expected;
  } steps[] = {
      {"nothing held", [] {}, 0.0f},
      {"key pressed", [&] { input.PressKey("Right"); }, 1.0f},
      {"nothing new", [] {}, 1.0f},
      {"other way too", [&] { input.PressKey("Left"); }, 0.0f},
      {"first let go", [&] { input.ReleaseKey("Right"); }, -1.0f},
      {"stick over it", [&] { input.SetPadAxis(0, "LeftX", 0.6f); }, -0.5f},
      {"on-screen over it", [&] { input.SetVirtualAxis("Horizontal", 1.0f); }, 0.5f},
      {"all let go",
       [&] {
         input.ReleaseKey("Left");
         input.SetPadAxis(0, "LeftX", 0.0f);
         input.SetVirtualAxis("Horizontal", 0.0f);
       },
       0.0f},
      {"held again", [&] { input.PressKey("D"); }, 1.0f},
      {"bound elsewhere",
       [&] {
         Bindings b = input.GetBindings();
         for (AxisBinding& a : b.axes) {
           if (a.name == "Horizontal") a.positive = {"L"};
         }
         input.SetBindings(std::move(b));
       },
       0.0f},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    (void)horizontal();  // Asked before the change, within the frame that is ending.
    step.change();
    frames.Next();
    EXPECT_FLOAT_EQ(horizontal(), step.expected);
    EXPECT_FLOAT_EQ(horizontal(), step.expected);
  }
  EXPECT_FLOAT_EQ(input.DirectAxis("Horizontal"), 0.0f);
  input.PressKey("L");
  frames.Next();
  EXPECT_FLOAT_EQ(input.DirectAxis("Horizontal"), 1.0f);
  EXPECT_FLOAT_EQ(horizontal(), 1.0f);
}

// A name kept by the input answers every query as the name itself does, through presses,
// releases, on-screen values, names that only come to exist later and new bindings.
TEST_F(InputFrames, KeptNamesAnswerAsTheNamesThemselves) {
  const std::vector<std::string> names = {
      "Horizontal", "Accelerate", "Brake/Reverse", "Turbo", "Turbo P2",    "Pause",
      "Camera",     "Later Axis", "Later Button",  "",      "No Such Name"};
  std::vector<Input::Name> kept;
  for (const std::string& n : names) kept.push_back(input.Keep(n));
  EXPECT_FLOAT_EQ(input.Axis(Input::Name()), 0.0f);
  EXPECT_FALSE(input.Button(Input::Name()));
  const auto rebind = [&] {
    Bindings b = input.GetBindings();
    for (AxisBinding& a : b.axes) {
      if (a.name == "Horizontal") a.positive = {"L"};
    }
    for (ButtonBinding& bb : b.buttons) {
      if (bb.name == "Turbo") bb.keys = {"K"};
    }
    input.SetBindings(std::move(b));
  };
  const struct {
    const char* what;
    std::function<void()> change;
  } steps[] = {
      {"nothing held", [] {}},
      {"keys pressed",
       [&] {
         input.PressKey("Right");
         input.PressKey("Space");
         input.PressKey("Escape");
       }},
      {"held", [] {}},
      {"released",
       [&] {
         input.ReleaseKey("Space");
         input.ReleaseKey("Escape");
       }},
      {"on-screen values",
       [&] {
         input.SetVirtualAxis("Accelerate", -0.75f);
         input.SetVirtualButton("Turbo", true);
         input.SetPadAxis(0, "LeftX", -0.4f);
       }},
      {"names made by on-screen controls",
       [&] {
         input.SetVirtualAxis("Later Axis", 0.5f);
         input.SetVirtualButton("Later Button", true);
       }},
      {"on-screen let go",
       [&] {
         input.SetVirtualButton("Turbo", false);
         input.SetVirtualButton("Later Button", false);
       }},
      {"bound elsewhere", rebind},
      {"new keys pressed",
       [&] {
         input.PressKey("L");
         input.PressKey("K");
       }},
      {"a pad button", [&] { input.SetPadButton(1, "A", true); }},
  };
  const Input::Name again = input.Keep("Horizontal");
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    frames.Next();
    for (std::size_t i = 0; i < names.size(); ++i) {
      SCOPED_TRACE(names[i]);
      const Input::Name n = kept[i];
      EXPECT_EQ(input.Axis(n), input.Axis(names[i]));
      EXPECT_EQ(input.DirectAxis(n), input.DirectAxis(names[i]));
      EXPECT_EQ(input.Button(n), input.Button(names[i]));
      EXPECT_EQ(input.ButtonDown(n), input.ButtonDown(names[i]));
      EXPECT_EQ(input.ButtonUp(n), input.ButtonUp(names[i]));
    }
    EXPECT_EQ(input.Axis(again), input.Axis("Horizontal"));
  }
  // The steps above did reach the kept names: they were not all answering nothing.
  EXPECT_FLOAT_EQ(input.Axis(kept[0]), 0.75f);  // L, and the stick past its dead zone.
  EXPECT_FLOAT_EQ(input.Axis(kept[7]), 0.5f);
  EXPECT_TRUE(input.Button(kept[3]));
}

// Misspelled keys, pad 7 and button "Q" are accepted without a failure and have no effect. Queries
// with such names or with indices out of range, -1 included, answer false or 0.
TEST_F(InputFrames, UnknownNamesAnswerNothing) {
  input.PressKey("Spcae");
  input.SetPadButton(7, "A", true);
  input.SetPadButton(0, "Q", true);
  frames.Next();
  EXPECT_FALSE(input.Key("Spcae"));
  EXPECT_FALSE(input.PadButton(7, "A"));
  EXPECT_FALSE(input.PadButton(0, "Q"));
  EXPECT_FALSE(input.Button("No Such Button"));
  EXPECT_FLOAT_EQ(input.Axis("No Such Axis"), 0.0f);
  EXPECT_FLOAT_EQ(input.PadAxis(-1, "LeftX"), 0.0f);
  EXPECT_FALSE(input.MouseButton(9));
}

// Names are remembered by where their characters live: many more names than places, asked in
// turn from the same and from other buffers, each still answers its own value.
TEST_F(InputFrames, ManyNamesAskedInTurnEachAnswerTheirOwn) {
  std::vector<std::string> names;
  for (int k = 0; k < 200; ++k) {
    names.push_back("Eje" + std::to_string(k));
    input.SetVirtualAxis(names.back(), static_cast<float>(k % 10) / 10);
  }
  frames.Next();
  std::string reused = names[0];  // One buffer, its characters changed between asks.
  for (int round = 0; round < 3; ++round) {
    for (int k = 0; k < 200; ++k) {
      const int i = round == 1 ? 199 - k : k;
      SCOPED_TRACE(names[static_cast<std::size_t>(i)]);
      const float want = static_cast<float>(i % 10) / 10;
      EXPECT_FLOAT_EQ(input.Axis(names[static_cast<std::size_t>(i)]), want);
      reused.replace(reused.begin(), reused.end(), names[static_cast<std::size_t>(i)]);
      EXPECT_FLOAT_EQ(input.Axis(reused), want);
      EXPECT_FLOAT_EQ(input.Axis("Horizontal"), 0.0f);
    }
  }
}

TEST_F(InputFrames, MouseButtonsAndPosition) {
  input.MoveMouse({10, 20});
  input.SetMouseButton(1, true);
  frames.Next();
  EXPECT_EQ(input.MousePosition(), Vec2(10, 20));
  EXPECT_TRUE(input.MouseButtonDown(1));
  EXPECT_TRUE(input.MouseButton(1));
  EXPECT_FALSE(input.MouseButton(0));
  input.SetMouseButton(1, false);
  frames.Next();
  EXPECT_TRUE(input.MouseButtonUp(1));
  // The position is state and not an edge: with no new move reported, the last one stands.
  EXPECT_EQ(input.MousePosition(), Vec2(10, 20));
}

TEST_F(InputFrames, TouchGoesThroughItsPhases) {
  // Searches by id, because a touch's index shifts when an earlier one leaves the list.
  auto phaseOf = [this](int id) {
    for (const TouchPoint& t : input.Touches()) {
      if (t.id == id) return std::string(TouchPhaseName(t.phase));
    }
    return std::string("absent");
  };
  input.Touch(3, TouchPhase::kBegan, {100, 200});
  frames.Next();
  EXPECT_EQ(phaseOf(3), "began");
  EXPECT_EQ(input.Touches().at(0).position, Vec2(100, 200));
  frames.Next();
  EXPECT_EQ(phaseOf(3), "stationary");
  input.Touch(3, TouchPhase::kMoved, {110, 200});
  input.Touch(4, TouchPhase::kBegan, {5, 5});
  input.Touch(4, TouchPhase::kMoved, {6, 6});  // Still its first frame: it began.
  frames.Next();
  EXPECT_EQ(phaseOf(3), "moved");
  EXPECT_EQ(phaseOf(4), "began");
  ASSERT_EQ(input.Touches().size(), 2u);
  // The phase stays at began but the position follows the later report, (6, 6) and not (5, 5).
  EXPECT_EQ(input.Touches()[1].position, Vec2(6, 6));
  input.Touch(3, TouchPhase::kEnded, {120, 210});
  frames.Next();
  EXPECT_EQ(phaseOf(3), "ended");
  EXPECT_EQ(input.Touches().at(0).position, Vec2(120, 210));
  EXPECT_EQ(phaseOf(4), "stationary");
  // An ended touch is listed for one frame, with the place where it lifted, and is then removed.
  // Touch 4 remains.
  frames.Next();
  EXPECT_EQ(phaseOf(3), "absent");
  EXPECT_EQ(input.Touches().size(), 1u);
}

TEST(InputPlatform, DesktopUnlessToldOtherwise) {
  Input input;
  EXPECT_EQ(input.Platform(), PlatformKind::kDesktop);
  EXPECT_FALSE(input.IsPhone());
  EXPECT_TRUE(input.SetPlatform("android"));
  EXPECT_EQ(input.Platform(), PlatformKind::kAndroid);
  EXPECT_TRUE(input.IsPhone());
  // A refused name returns false and leaves the platform chosen before in place.
  EXPECT_FALSE(input.SetPlatform("windows"));
  EXPECT_EQ(input.Platform(), PlatformKind::kAndroid);
  EXPECT_TRUE(input.SetPlatform("ios"));
  EXPECT_EQ(PlatformName(input.Platform()), "ios");
}

}  // namespace
