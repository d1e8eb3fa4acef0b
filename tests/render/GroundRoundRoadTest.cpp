// On a tilted or chasing view the grass at the back is drawn band by band round the opaque road
// over it, and each piece of road round the next where they overlap: the frame must be exactly
// the one everything drawn whole gives.
#include <gtest/gtest.h>

#include <string>

#include "tests/render/RenderFixture.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

std::string Piece(int i, float x, float y, float degrees, float length) {
  return R"({"name": "Asfalto)" + std::to_string(i) + R"(", "position": [)" + std::to_string(x) +
         ", " + std::to_string(y) + R"(], "rotation": )" + std::to_string(degrees) +
         R"(, "components": [{"type": "Sprite", "picture": "asfalto", "size": [)" +
         std::to_string(length) + R"(, 4], "tile": [2.56, 2.56], "layer": "Fondo", "order": 3}]})";
}

// A bending road of overlapping pieces over a tiled grass, seen by `camera`.
std::string Scene(const std::string& camera) {
  std::string road;
  float x = -14, y = -6, angle = 10;
  for (int i = 0; i < 12; ++i) {
    road += "," + Piece(i, x, y, angle, 3.4f);
    const float rad = angle * 3.14159265f / 180.0f;
    x += 3.0f * std::cos(rad);
    y += 3.0f * std::sin(rad);
    angle += 9;
  }
  return R"({"objects": [)" + camera + R"(
    {"name": "Cesped", "components": [{"type": "Sprite", "picture": "cesped", "size": [60, 60],
      "tile": [5.12, 5.12], "layer": "Fondo"}]})" +
         road + "]}";
}

struct Frame {
  Frame(const std::string& json, bool roundCovered) : f(kWidth, kHeight) {
    f.Renderer().SetDrawRoundCovered(roundCovered);
    std::string art = DERRAPE_CONTENT_DIR;
    art += "/art/";
    f.GetWorld().GetResources().AddPicture(
        Picture{"cesped", art + "cesped.svg", Vec2(128, 128), 100});
    f.GetWorld().GetResources().AddPicture(
        Picture{"asfalto", art + "asfalto.svg", Vec2(128, 128), 100});
    f.Build(json);
    f.Draw();
  }
  RenderFixture f;
};

TEST(GroundRoundRoad, TheFrameIsTheOneTheWholeGroundGives) {
  const struct {
    const char* what;
    const char* camera;
  } cameras[] = {
      {"tilted", R"({"name": "Camara", "position": [0, -14, -9], "rotation": [-50, 0, 0],
        "components": [{"type": "Camera", "orthographic": false, "fieldOfView": 60,
        "clearColor": "#000000"}]},)"},
      {"chasing, turned", R"({"name": "Camara", "position": [-6, -12, -3],
        "rotation": [-75, 0, -20], "components": [{"type": "Camera", "orthographic": false,
        "fieldOfView": 70, "clearColor": "#000000"}]},)"},
  };
  for (const auto& c : cameras) {
    SCOPED_TRACE(c.what);
    Frame round(Scene(c.camera), true);
    Frame whole(Scene(c.camera), false);
    // Drawn round the road: more calls, one per band's open stretch.
    EXPECT_GT(round.f.Renderer().LastFrame().calls, whole.f.Renderer().LastFrame().calls + 4);
    int differ = 0;
    int road = 0;
    const Rgb tarmac{0x4b, 0x4e, 0x55};
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const Rgb a = round.f.At(x, y);
        differ += a == whole.f.At(x, y) ? 0 : 1;
        road += Near(a, tarmac, 12) ? 1 : 0;
      }
    }
    EXPECT_EQ(differ, 0);
    // The road crosses the view, the grass shows beside it.
    EXPECT_GT(road, kWidth * kHeight / 20);
    EXPECT_LT(road, kWidth * kHeight * 8 / 10);
  }
}

}  // namespace
