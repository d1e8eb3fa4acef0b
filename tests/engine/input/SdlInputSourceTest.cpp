// The SDL translation, fed with real SDL events through SDL's own queue (no window needed).
#include <SDL.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "InputTestSupport.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInputSource.h"

using namespace derrape;
using derrape::testing::FrameDriver;

namespace {

// Takes an event the whole way: Send() pushes it into SDL's queue, source turns it into reports on
// input, and frames.Next() makes those visible to the queries. SDL is started and shut down for
// each test.
class SdlInput : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before SDL starts, and the 1 replaces a value already in the environment.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // Send() drains the whole queue, so events left from startup would reach the translator along
    // with the test's first one.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override { SDL_Quit(); }

  // Sends the event through SDL's queue and hands what comes out to the translator.
  void Send(SDL_Event e) {
    // SDL copies the event, so pointing at the parameter is enough. The result is 1 when queued, 0
    // when a filter drops it and negative on an error.
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    SDL_Event out;
    while (SDL_PollEvent(&out)) source.Handle(out);
  }
  // Fills in only the scancode and leaves the keycode at zero, so the translation has to go by the
  // key's position and not by the layout.
  void Key(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    Send(e);
  }
  // pad is SDL's instance id of the device, not the player slot that the queries on input use.
  void PadButton(Uint32 type, SDL_JoystickID pad, SDL_GameControllerButton button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.which = pad;
    e.cbutton.button = static_cast<Uint8>(button);
    Send(e);
  }
  void PadAxis(SDL_JoystickID pad, SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = value;
    Send(e);
  }
  // SDL gives x and y as fractions of the window, from 0 to 1.
  void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    Send(e);
  }

  // Must be declared first: source and frames both take a reference to it, and it has to outlive
  // them.
  Input input;
  SdlInputSource source{input};
  FrameDriver frames{input};
};

TEST_F(SdlInput, EveryKeyOfOurTableHasAScancode) {
  std::set<std::string> reached;
  // Goes through SDL's whole scancode range, where an empty name means that we do not use the key.
  // A name in KeyNames() that no scancode reaches would be a key nobody can press, and fails
  // below.
  for (int code = 0; code < SDL_NUM_SCANCODES; ++code) {
    const std::string name = SdlInputSource::KeyName(code);
    if (!name.empty()) reached.insert(name);
  }
  for (std::string_view key : KeyNames()) {
    EXPECT_TRUE(reached.count(std::string(key))) << key << " cannot be typed";
  }
  EXPECT_EQ(SdlInputSource::KeyName(SDL_SCANCODE_LSHIFT), "LeftShift");
  EXPECT_EQ(SdlInputSource::KeyName(SDL_SCANCODE_RCTRL), "RightCtrl");
  EXPECT_EQ(SdlInputSource::KeyName(SDL_SCANCODE_MINUS), "Minus");
  EXPECT_EQ(SdlInputSource::KeyName(SDL_SCANCODE_KP_ENTER), "KeypadEnter");
  EXPECT_EQ(SdlInputSource::KeyName(SDL_SCANCODE_KP_PLUS), "KeypadPlus");
  EXPECT_EQ(SdlInputSource::KeyName(SDL_SCANCODE_AC_BACK), "AcBack");
  EXPECT_EQ(SdlInputSource::KeyName(SDL_SCANCODE_LGUI), "");
}

TEST_F(SdlInput, KeysByScancodeFeedTheBindings) {
  Key(SDL_KEYDOWN, SDL_SCANCODE_UP);
  Key(SDL_KEYDOWN, SDL_SCANCODE_A);
  frames.Next();
  EXPECT_TRUE(input.KeyDown("Up"));
  // Up is the negative end of this axis, as A is of Horizontal.
  EXPECT_FLOAT_EQ(input.Axis("Accelerate"), -1.0f);
  EXPECT_FLOAT_EQ(input.Axis("Horizontal"), -1.0f);

  Key(SDL_KEYUP, SDL_SCANCODE_UP);
  Key(SDL_KEYDOWN, SDL_SCANCODE_UP, 1);  // A repeat while up (out of order) must not press it.
  frames.Next();
  EXPECT_TRUE(input.KeyUp("Up"));
  EXPECT_FALSE(input.Key("Up"));
  EXPECT_TRUE(input.Key("A"));
}

// Once the focus is gone the key's release may never reach this window, and Turbo would stay held.
// The forced release shows an ordinary ButtonUp edge.
TEST_F(SdlInput, LosingTheFocusLetsGoOfHeldKeys) {
  Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
  frames.Next();
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Send(e);
  frames.Next();
  EXPECT_FALSE(input.Button("Turbo"));
  EXPECT_TRUE(input.ButtonUp("Turbo"));
}

TEST_F(SdlInput, MouseButtonsCountFromZeroLeftRightMiddle) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  // SDL counts left 1, middle 2, right 3, while our order is left 0, right 1, middle 2.
  // Subtracting one would turn right into 2, which is why both 1 and 2 are checked.
  e.button.button = SDL_BUTTON_RIGHT;
  e.button.x = 10;
  e.button.y = 20;
  Send(e);
  // SDL_Event is a union, so leftovers of the button event would show up in the motion fields.
  e = {};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 30;
  e.motion.y = 40;
  Send(e);
  frames.Next();
  EXPECT_TRUE(input.MouseButtonDown(1));
  EXPECT_FALSE(input.MouseButton(2));
  EXPECT_EQ(input.MousePosition(), Vec2(30, 40));
}

TEST_F(SdlInput, PadsTakeTheLowestFreeSlot) {
  // No device-added event is sent: a pad gets its slot when it is first heard from, 42 taking slot
  // 0 and 43 slot 1.
  PadButton(SDL_CONTROLLERBUTTONDOWN, 42, SDL_CONTROLLER_BUTTON_A);
  PadButton(SDL_CONTROLLERBUTTONDOWN, 43, SDL_CONTROLLER_BUTTON_START);
  // The raw range is uneven, yet both ends must give exactly -1 and 1. Dividing -32768 by 32767
  // would end slightly below -1.
  PadAxis(42, SDL_CONTROLLER_AXIS_LEFTX, -32768);
  PadAxis(43, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  frames.Next();
  EXPECT_TRUE(input.PadButtonDown(0, "A"));
  EXPECT_FLOAT_EQ(input.Axis("Accelerate"), -1.0f);
  EXPECT_FLOAT_EQ(input.PadAxis(0, "LeftX"), -1.0f);
  EXPECT_FLOAT_EQ(input.Axis("Horizontal"), -1.0f);
  EXPECT_TRUE(input.Button("Pause P2"));
  EXPECT_FLOAT_EQ(input.PadAxis(1, "RightTrigger"), 1.0f);
  EXPECT_FLOAT_EQ(input.Axis("Accelerate P2"), -1.0f);

  // Unplugging player 1's pad lets go of everything on it and frees its slot.
  SDL_Event removed{};
  removed.type = SDL_CONTROLLERDEVICEREMOVED;
  removed.cdevice.which = 42;
  Send(removed);
  frames.Next();
  EXPECT_TRUE(input.PadButtonUp(0, "A"));
  EXPECT_FLOAT_EQ(input.Axis("Horizontal"), 0.0f);
  // The other pad keeps slot 1 and is not moved down into the free one.
  EXPECT_TRUE(input.PadButton(1, "Start"));
  PadButton(SDL_CONTROLLERBUTTONDOWN, 44, SDL_CONTROLLER_BUTTON_B);
  frames.Next();
  EXPECT_TRUE(input.PadButton(0, "B"));
}

TEST_F(SdlInput, FingersBecomeSmallTouchIdsInWindowPixels) {
  // Turns fractions into pixels: 0.5 of 800 is 400 and 0.25 of 600 is 150.
  source.SetWindowSize(800, 600);
  Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f);
  Finger(SDL_FINGERDOWN, 77, 0.0f, 1.0f);
  frames.Next();
  ASSERT_EQ(input.Touches().size(), 2u);
  EXPECT_EQ(input.Touches()[0], (TouchPoint{0, {400, 150}, TouchPhase::kBegan}));
  EXPECT_EQ(input.Touches()[1], (TouchPoint{1, {0, 600}, TouchPhase::kBegan}));

  Finger(SDL_FINGERMOTION, 77, 0.25f, 0.5f);
  Finger(SDL_FINGERUP, 9001, 0.5f, 0.5f);
  frames.Next();
  EXPECT_EQ(input.Touches()[0], (TouchPoint{0, {400, 300}, TouchPhase::kEnded}));
  EXPECT_EQ(input.Touches()[1], (TouchPoint{1, {200, 300}, TouchPhase::kMoved}));

  Finger(SDL_FINGERDOWN, 5, 1.0f, 1.0f);  // Reuses the id the lifted finger freed.
  frames.Next();
  ASSERT_EQ(input.Touches().size(), 2u);
  // The new finger has id 0 but stands at index 1, behind the older touch 1, so an id is not a
  // place in the list.
  EXPECT_EQ(input.Touches()[1], (TouchPoint{0, {800, 600}, TouchPhase::kBegan}));
}

}  // namespace
