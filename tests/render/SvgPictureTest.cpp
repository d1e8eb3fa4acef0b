// Pictures made by code from SVG text: their size comes from the text, they draw like the art
// files, and a replaced text is drawn anew.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/UiImage.h"
#include "tests/render/RenderFixture.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

std::string Square(const char* fill) {
  std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" )";
  svg += R"(viewBox="0 0 4 2"><rect x="0" y="0" width="4" height="2" fill=")";
  svg += fill;
  svg += R"("/></svg>)";
  return svg;
}

}  // namespace

TEST(SvgPictures, TakeTheirSizeFromTheTextAndRefuseTextWithoutOne) {
  Resources r;
  const Picture* p = r.AddSvgPicture("mapa", Square("#ff0000"), 20);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->pixels, Vec2(40, 20));
  EXPECT_EQ(p->WorldSize(), Vec2(2, 1));
  EXPECT_EQ(r.FindPicture("mapa"), p);
  for (const char* bad : {"", "<svg></svg>", "not svg at all", R"(<svg width="0" height="5">)"}) {
    EXPECT_EQ(r.AddSvgPicture("malo", bad), nullptr) << bad;
  }
  EXPECT_EQ(r.FindPicture("malo"), nullptr);
  EXPECT_EQ(r.AddSvgPicture("cero", Square("#ff0000"), 0), nullptr);
}

TEST(SvgPictures, DrawOnTheCanvasAndAReplacedTextIsDrawnAnew) {
  RenderFixture f(320, 180);
  World& w = f.GetWorld();
  const Picture* p = w.GetResources().AddSvgPicture("mapa", Square("#ff0000"));
  ASSERT_NE(p, nullptr);
  // The whole 1280x720 canvas covered, so every target pixel shows the picture.
  f.Build(R"({"objects": [
    {"name": "Camara", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
    {"name": "Lienzo", "components": [{"type": "UiCanvas"}], "children": [
      {"name": "Mapa", "components": [{"type": "UiImage", "picture": "mapa",
        "size": [1280, 720]}]}]}]})");
  f.Draw();
  EXPECT_TRUE(Near(f.At(160, 90), Rgb{255, 0, 0})) << f.At(160, 90);
  EXPECT_EQ(w.Find("Lienzo/Mapa")->Get<UiImage>()->picture, p);
  // Same name, new text: the image holding the picture shows the new one.
  EXPECT_EQ(w.GetResources().AddSvgPicture("mapa", Square("#0000ff")), p);
  f.Draw();
  EXPECT_TRUE(Near(f.At(160, 90), Rgb{0, 0, 255})) << f.At(160, 90);
}
