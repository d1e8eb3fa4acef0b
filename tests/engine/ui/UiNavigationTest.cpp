// The selection driven by the input through the real loop: axes with repeat, submit, pointer.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/setup/EngineWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSelection.h"

using namespace derrape;

namespace {

// One column of three buttons on a 1280x720 canvas (the default screen), B0 at the bottom.
struct Column {
  EngineWorld world;
  Object& canvas = world.CreateObject("Menu");
  UiSelection& selection = canvas.Add<UiSelection>();
  int clicks[3] = {0, 0, 0};
  Column() {
    canvas.Add<UiCanvas>();
    for (int row = 0; row < 3; ++row) {
      Object& o = world.CreateObject("B" + std::to_string(row), &canvas);
      auto& image = o.Add<UiImage>();
      image.anchor = Vec2(0, 0);
      image.position = Vec2(200, 150.0f * static_cast<float>(row + 1));  // 100x100 boxes.
      o.Add<Button>().AddListener([this, row] { ++clicks[row]; });
    }
  }
  std::string Selected() const {
    return selection.Selected() ? selection.Selected()->Name() : "none";
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.RunFrame(0.1f);
  }
  Input& In() { return world.GetInput(); }
};

}  // namespace

TEST(UiNavigation, AHeldAxisMovesOnceThenRepeatsAndSubmitClicks) {
  Column c;
  c.In().SetVirtualAxis("Vertical", 1);
  c.Frames(1);
  EXPECT_EQ(c.Selected(), "B0");  // Nothing was selected: the first button.
  c.Frames(3);                    // Held 0.3 s: no repeat yet.
  EXPECT_EQ(c.Selected(), "B0");
  c.Frames(1);  // 0.4 s.
  EXPECT_EQ(c.Selected(), "B1");
  c.Frames(1);  // 0.5 s: not yet the next repeat.
  EXPECT_EQ(c.Selected(), "B1");
  c.Frames(1);  // 0.6 s.
  EXPECT_EQ(c.Selected(), "B2");
  c.In().SetVirtualAxis("Vertical", -1);  // A new direction moves at once.
  c.Frames(1);
  EXPECT_EQ(c.Selected(), "B1");
  c.In().SetVirtualAxis("Vertical", 0);
  c.In().SetVirtualButton("Submit", true);
  c.Frames(2);  // Held two frames: one click.
  EXPECT_EQ(c.clicks[1], 1);
  EXPECT_EQ(c.clicks[0] + c.clicks[2], 0);
}

TEST(UiNavigation, ThePointerHighlightsAndAReleaseOverAButtonClicksIt) {
  Column c;
  c.Frames(1);
  // B1's box: canvas x 150..250, y 250..350; on the 720-pixel screen y runs 370..470.
  c.In().MoveMouse(Vec2(200, 420));
  c.Frames(1);
  Button* b1 = c.world.Find("Menu/B1")->Get<Button>();
  EXPECT_TRUE(b1->Highlighted());
  c.In().SetMouseButton(0, true);
  c.Frames(1);
  EXPECT_EQ(c.clicks[1], 0);
  c.In().SetMouseButton(0, false);
  c.Frames(1);
  EXPECT_EQ(c.clicks[1], 1);
  EXPECT_EQ(c.Selected(), "B1");
  c.In().MoveMouse(Vec2(600, 420));
  c.Frames(1);
  EXPECT_FALSE(b1->Highlighted());
  c.In().SetMouseButton(0, true);
  c.In().SetMouseButton(0, false);
  c.Frames(1);
  EXPECT_EQ(c.clicks[0] + c.clicks[1] + c.clicks[2], 1) << "released over nothing";
}

TEST(UiNavigation, SwitchedOffItLeavesTheSelectionAlone) {
  Column c;
  c.selection.navigate = false;
  c.In().SetVirtualAxis("Vertical", 1);
  c.In().SetVirtualButton("Submit", true);
  c.In().MoveMouse(Vec2(200, 420));
  c.Frames(3);
  EXPECT_EQ(c.Selected(), "none");
  EXPECT_FALSE(c.world.Find("Menu/B1")->Get<Button>()->Highlighted());
}

// The selection keeps its list of buttons between moves: a button switched off is passed over
// and found again once on, one made later is reached, one gone is not.
TEST(UiNavigation, MovesFollowButtonsSwitchedOffMadeAndGone) {
  Column c;
  Object& b1 = *c.world.Find("B1");
  ASSERT_TRUE(c.selection.Navigate(NavDirection::kUp));
  EXPECT_EQ(c.Selected(), "B0");
  b1.SetActive(false);
  ASSERT_TRUE(c.selection.Navigate(NavDirection::kUp));
  EXPECT_EQ(c.Selected(), "B2");
  b1.SetActive(true);
  ASSERT_TRUE(c.selection.Navigate(NavDirection::kDown));
  EXPECT_EQ(c.Selected(), "B1");

  Object& b3 = c.world.CreateObject("B3", &c.canvas);
  auto& image = b3.Add<UiImage>();
  image.anchor = Vec2(0, 0);
  image.position = Vec2(200, 600);
  b3.Add<Button>();
  ASSERT_TRUE(c.selection.Navigate(NavDirection::kUp));
  EXPECT_EQ(c.Selected(), "B2");
  ASSERT_TRUE(c.selection.Navigate(NavDirection::kUp));
  EXPECT_EQ(c.Selected(), "B3");

  c.world.Destroy(*c.world.Find("B2"));
  c.Frames(1);
  ASSERT_TRUE(c.selection.Navigate(NavDirection::kDown));
  EXPECT_EQ(c.Selected(), "B1");
}
