/*
 * Checks when a button accepts a click, which colour and picture it shows in each state, and how a
 * canvas and its elements are laid out. The button tests build a small world and change one live
 * button step by step, so each check depends on the state left by the lines before it. The canvas
 * tests need no world: they call the layout arithmetic directly with window and canvas sizes.
 */
#include <gtest/gtest.h>

#include "engine/setup/EngineWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSelection.h"

using namespace derrape;

TEST(Button, ClickRunsListenersOnlyWhenInteractableAndLive) {
  EngineWorld world;
  Object& o = world.CreateObject("Jugar");
  Button& button = o.Add<Button>();
  std::vector<int> calls;
  button.AddListener([&] { calls.push_back(1); });
  button.AddListener([&] {
    calls.push_back(2);
    button.AddListener([&] { calls.push_back(3); });  // Added mid-click: runs from the next.
  });
  EXPECT_TRUE(button.Click());
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));

  // Each condition is put back before the next is broken, so every refusal has a single cause.
  calls.clear();
  button.interactable = false;
  EXPECT_FALSE(button.Click());
  button.interactable = true;
  button.SetEnabled(false);
  EXPECT_FALSE(button.Click());
  button.SetEnabled(true);
  o.SetActive(false);
  EXPECT_FALSE(button.Click());
  EXPECT_TRUE(calls.empty());

  o.SetActive(true);
  button.RemoveAllListeners();
  // Click reports that the button accepted the click, not that a listener ran: it is true even
  // with none left.
  EXPECT_TRUE(button.Click());
  EXPECT_TRUE(calls.empty());
}

TEST(Button, LookFollowsTheState) {
  EngineWorld world;
  Object& o = world.CreateObject("Jugar");
  Button& button = o.Add<Button>();
  UiSelection& selection = world.CreateObject("Menu").Add<UiSelection>();
  const Picture glow{"brillo", "", Vec2(1, 1), 100};
  button.highlightedPicture = &glow;

  EXPECT_EQ(button.CurrentColor(), button.normalColor);
  EXPECT_EQ(button.CurrentPicture(), nullptr);
  selection.Select(&o);
  EXPECT_EQ(button.CurrentColor(), button.selectedColor);
  button.SetHighlighted(true);  // The pointer over it beats the selection.
  EXPECT_EQ(button.CurrentColor(), button.highlightedColor);
  EXPECT_EQ(button.CurrentPicture(), &glow);
  // The selection and the highlight are both still on here, so this shows precedence and not a
  // cleared state. The picture is null because only highlightedPicture was set.
  button.interactable = false;  // Disabled beats everything.
  EXPECT_EQ(button.CurrentColor(), button.disabledColor);
  EXPECT_EQ(button.CurrentPicture(), nullptr);
}

TEST(UiCanvas, ScalesTheReferenceCanvasToFitTheWindow) {
  struct Case {
    float w, h;
    float scale;
    Vec2 canvas;
  };
  const Case cases[] = {
      {1280, 720, 1.0f, {1280, 720}},
      {2560, 1440, 2.0f, {1280, 720}},
      {1280, 1024, 1.0f, {1280, 1024}},  // Taller window: the canvas grows in height.
      {2880, 720, 1.0f, {2880, 720}},    // Wider: in width.
      {640, 720, 0.5f, {1280, 1440}},
      {0, 0, 0.0f, {1280, 720}},  // A minimised window keeps the reference layout.
  };
  // The expected scale is the smaller of w / 1280 and h / 720, and the canvas is the window
  // divided by it. For 640 x 720 that is min(0.5, 1) = 0.5, giving 1280 x 1440.
  const UiCanvas canvas;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << " x " << c.h);
    EXPECT_FLOAT_EQ(canvas.CanvasScale(c.w, c.h), c.scale);
    EXPECT_EQ(canvas.CanvasSize(c.w, c.h), c.canvas);
  }
}

TEST(UiCanvas, ElementsHangFromTheirAnchorByTheirPivot) {
  UiImage corner;  // A 100 x 50 box ten pixels in from the top right corner.
  corner.anchor = Vec2(1, 1);
  corner.pivot = Vec2(1, 1);
  corner.position = Vec2(-10, -10);
  corner.size = Vec2(100, 50);
  // The corner is anchor * canvas + position - pivot * size: 1280 - 10 - 100 = 1170 and 720 - 10 -
  // 50 = 660. At a width of 1600 only x moves, to 1490.
  EXPECT_EQ(corner.CanvasRect(Vec2(1280, 720)), (Rect{{1170, 660}, {100, 50}}));
  EXPECT_EQ(corner.CanvasRect(Vec2(1600, 720)), (Rect{{1490, 660}, {100, 50}}));
}
