// The UI canvas drawn off-screen over the cameras: texts, images, bars and button looks, scaled
// from the canvas' reference size to the target.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSelection.h"
#include "engine/ui/UiText.h"
#include "tests/render/RenderFixture.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

const Rgb kGrey{40, 40, 40};

// A 640x360 target under a 1280x720 canvas: every canvas pixel is half a target pixel.
std::string Canvas(const std::string& children) {
  return R"({"objects": [
    {"name": "Camara", "position": [0, 0, -10],
     "components": [{"type": "Camera", "clearColor": [0.157, 0.157, 0.157]}]},
    {"name": "Lienzo", "components": [{"type": "UiCanvas"}], "children": [)" +
         children + "]}]}";
}

}  // namespace

TEST(UiDrawing, TextShowsInsideItsBoxAndIsMadeOnlyWhenItChanges) {
  RenderFixture f(640, 360);
  // Box 400x100 canvas pixels centred: 200x50 target pixels at (220, 155).
  f.Build(Canvas(R"({"name": "Vueltas", "components": [{"type": "UiText", "text": "Lap 1/3",
    "fontSize": 60, "size": [400, 100], "alignment": "center", "color": "#ffffff"}]})"));
  ASSERT_EQ(f.Renderer().TextProblem(), "");
  f.Draw();
  const int inside = f.CountOther(220, 155, 420, 205, kGrey);
  EXPECT_GT(inside, 500);
  EXPECT_EQ(f.CountOther(0, 0, 640, 360, kGrey), inside);
  // Centred: about as much ink left of the middle as right of it.
  const int left = f.CountOther(220, 155, 320, 205, kGrey);
  EXPECT_NEAR(left, inside - left, inside * 0.2);
  EXPECT_EQ(f.Renderer().TextRenders(), 1u);

  f.Draw();
  EXPECT_EQ(f.Renderer().TextRenders(), 1u);
  auto* text = f.GetWorld().Find("Vueltas")->Get<UiText>();
  text->color = Color{1, 0, 0, 1};  // Tinted when drawn: no new texture.
  f.Draw();
  EXPECT_EQ(f.Renderer().TextRenders(), 1u);
  EXPECT_NEAR(f.CountOther(220, 155, 420, 205, kGrey), inside, inside * 0.02);
  text->text = "Lap 2/3";
  f.Draw();
  EXPECT_EQ(f.Renderer().TextRenders(), 2u);
}

TEST(UiDrawing, ImagesTakeTheirColourAndBarsTheirFill) {
  RenderFixture f(640, 360);
  // Anchored to the lower left corner: 400x100 canvas pixels from (40, 40).
  f.Build(Canvas(R"(
    {"name": "Barra", "components": [{"type": "UiImage", "color": "#ff0000", "fillAmount": 0.5,
      "anchor": [0, 0], "pivot": [0, 0], "position": [40, 40], "size": [400, 100]}]},
    {"name": "Icono", "components": [{"type": "UiImage", "picture": "blanco",
      "color": "#0000ff", "anchor": [1, 1], "pivot": [1, 1], "position": [-20, -20],
      "size": [100, 100]}]})"));
  f.Draw();
  // The bar: target pixels x 20..220, y 290..340; its left half is filled.
  EXPECT_EQ(f.At(25, 315), (Rgb{255, 0, 0}));
  EXPECT_EQ(f.At(115, 315), (Rgb{255, 0, 0}));
  EXPECT_EQ(f.At(125, 315), kGrey);
  EXPECT_EQ(f.At(25, 285), kGrey);
  // The icon hangs from the top right corner: x 580..630, y 10..60.
  EXPECT_EQ(f.At(605, 35), (Rgb{0, 0, 255}));
  EXPECT_EQ(f.At(605, 65), kGrey);
}

TEST(UiDrawing, ButtonsShowTheLookOfTheirState) {
  RenderFixture f(640, 360);
  f.Build(Canvas(R"(
    {"name": "Seleccion", "components": [{"type": "UiSelection"}]},
    {"name": "Jugar", "components": [
      {"type": "UiImage", "picture": "blanco", "size": [200, 100]},
      {"type": "Button", "normalColor": "#808080", "highlightedColor": "#ffff00",
       "selectedColor": "#00ff00", "disabledColor": "#400000"}]})"));
  World& world = f.GetWorld();
  world.RunFrame(0.02f);
  Object* button = world.Find("Jugar");
  auto* look = button->Get<Button>();
  auto* selection = world.Find("Seleccion")->Get<UiSelection>();
  const struct {
    const char* state;
    std::function<void()> set;
    Rgb expected;
  } cases[] = {
      {"normal", [] {}, Rgb{128, 128, 128}},
      {"selected", [&] { selection->Select(button); }, Rgb{0, 255, 0}},
      {"highlighted", [&] { look->SetHighlighted(true); }, Rgb{255, 255, 0}},
      {"disabled", [&] { look->interactable = false; }, Rgb{64, 0, 0}},
  };
  for (const auto& c : cases) {
    c.set();
    f.Draw();
    EXPECT_EQ(f.At(320, 180), c.expected) << c.state;
  }
}

TEST(UiDrawing, TheCanvasScalesWithTheTarget) {
  for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{320, 180}, std::pair{640, 480}}) {
    RenderFixture f(w, h);
    // The reference canvas fits the target; a square stays square at the centre.
    f.Build(Canvas(R"({"name": "Cuadro", "components": [{"type": "UiImage",
      "color": "#ffffff", "size": [200, 200]}]})"));
    f.Draw();
    const float scale = std::min(w / 1280.0f, h / 720.0f);
    const int side = static_cast<int>(200 * scale);
    EXPECT_NEAR(f.CountOther(0, 0, w, h, kGrey), side * side, side * 4) << w << "x" << h;
    EXPECT_EQ(f.At(w / 2, h / 2), (Rgb{255, 255, 255})) << w << "x" << h;
  }
}
