// The world as cameras see it, drawn off-screen: where a sprite lands, split-screen halves, a
// tilted perspective view, drawing order, particles and trails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/core/Object.h"
#include "engine/render/DebugShapes.h"
#include "engine/render/Particles.h"
#include "tests/render/RenderFixture.h"
#include "tests/support/ScratchDir.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

const Rgb kNone{0, 0, 0};
const Rgb kRed{255, 0, 0};
const Rgb kGreen{0, 255, 0};
const Rgb kBlue{0, 0, 255};

std::string Sprite(const std::string& name, float x, float y, const std::string& color,
                   const std::string& extra = "") {
  return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", " +
         std::to_string(y) + R"(], "components": [{"type": "Sprite", "picture": "blanco",
         "size": [1, 1], "color": ")" +
         color + "\"" + extra + "}]}";
}

std::string OrthoCamera(float x, float y, float rotation) {
  return R"({"name": "Camara", "position": [)" + std::to_string(x) + ", " + std::to_string(y) +
         R"(, -10], "rotation": )" + std::to_string(rotation) +
         R"(, "components": [{"type": "Camera", "size": 5, "clearColor": "#000000"}]})";
}

// Where the white shape is on each row: first and last column, or -1 when the row has none.
struct Span {
  int first = -1;
  int last = -1;
  int Width() const { return first < 0 ? 0 : last - first + 1; }
};
Span RowSpan(RenderFixture& f, int y) {
  Span s;
  for (int x = 0; x < f.Width(); ++x) {
    if (!Near(f.At(x, y), Rgb{255, 255, 255}, 40)) continue;
    if (s.first < 0) s.first = x;
    s.last = x;
  }
  return s;
}

// A 20x10 picture, its left half red and its right half green; returns `file`.
std::string WriteHalvesPicture(const std::string& file) {
  std::ofstream(file)
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10">
    <rect x="0" y="0" width="10" height="10" fill="#ff0000"/>
    <rect x="10" y="0" width="10" height="10" fill="#00ff00"/></svg>)";
  return file;
}

}  // namespace

// 320x180 pixels, camera size 5: 18 pixels per world unit.
struct PlacementCase {
  const char* name;
  float cameraX, cameraY, cameraRotation;
  float spriteX, spriteY;
  int expectX, expectY;  // The sprite's centre in pixels.
};

// The case's name in test names and messages, rather than the bytes of its pointers.
void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class SpritePlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(SpritePlacement, LandsWhereTheCameraPutsIt) {
  const PlacementCase& c = GetParam();
  RenderFixture f;
  f.Build(R"({"objects": [)" + OrthoCamera(c.cameraX, c.cameraY, c.cameraRotation) + ", " +
          Sprite("Coche", c.spriteX, c.spriteY, "#ff0000") + "]}");
  f.Draw();
  for (int dx : {-5, 0, 5})
    for (int dy : {-5, 0, 5})
      EXPECT_EQ(f.At(c.expectX + dx, c.expectY + dy), kRed) << dx << ", " << dy;
  // Just beyond the half unit around the centre, and far away: the clear colour.
  for (int d : {-13, 13}) {
    EXPECT_EQ(f.At(c.expectX + d, c.expectY), kNone) << d;
    EXPECT_EQ(f.At(c.expectX, c.expectY + d), kNone) << d;
  }
  EXPECT_EQ(f.CountOther(0, 0, f.Width(), f.Height(), kNone), 18 * 18);
}

INSTANTIATE_TEST_SUITE_P(
    Ortho, SpritePlacement,
    ::testing::Values(PlacementCase{"Centred", 0, 0, 0, 0, 0, 160, 90},
                      PlacementCase{"RightAndUp", 0, 0, 0, 2, 1, 196, 72},
                      PlacementCase{"CameraMoved", 2, 1, 0, 2, 1, 160, 90},
                      PlacementCase{"CameraTurnedLeft", 0, 0, 90, 2, 0, 160, 126},
                      PlacementCase{"CameraTurnedRight", 0, 0, -90, 2, 0, 160, 54}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(WorldDrawing, ColourMultipliesAndAlphaBlends) {
  RenderFixture f;
  f.Build(R"({"objects": [
    {"name": "Camara", "position": [0, 0, -10],
     "components": [{"type": "Camera", "size": 5, "clearColor": "#0000ff"}]},
    {"name": "Medio", "position": [-2, 0], "components": [{"type": "Sprite", "picture": "blanco",
      "size": [1, 1], "color": [1, 0, 0, 0.5]}]},
    {"name": "Verde", "position": [2, 0], "components": [{"type": "Sprite", "picture": "blanco",
      "size": [1, 1], "color": [0, 1, 0, 1]}]},
    {"name": "Liso", "position": [0, -2], "components": [{"type": "Sprite", "size": [1, 1],
      "color": [1, 0, 0, 0.5]}]},
    {"name": "Oculto", "position": [0, 2], "components": [{"type": "Sprite", "picture": "blanco",
      "size": [1, 1], "visible": false}]}
  ]})");
  f.Draw();
  EXPECT_TRUE(Near(f.At(160 - 36, 90), Rgb{128, 0, 127}, 3)) << f.At(160 - 36, 90);
  EXPECT_EQ(f.At(160 + 36, 90), kGreen);
  EXPECT_TRUE(Near(f.At(160, 90 + 36), Rgb{128, 0, 127}, 3))
      << "no picture: " << f.At(160, 90 + 36);
  EXPECT_EQ(f.At(160, 90 - 36), kBlue);  // The hidden one.
}

TEST(WorldDrawing, SplitScreenGivesEachCameraItsHalf) {
  RenderFixture f;
  f.Build(R"({"objects": [
    {"name": "Izquierda", "position": [-100, 0, -10], "components": [{"type": "Camera",
      "size": 5, "viewport": [0, 0, 0.5, 1], "clearColor": "#000000"}]},
    {"name": "Derecha", "position": [100, 0, -10], "components": [{"type": "Camera",
      "size": 5, "viewport": [0.5, 0, 0.5, 1], "clearColor": "#000000", "depth": 1}]},
    {"name": "Rojo", "position": [-100, 0], "components": [{"type": "Sprite",
      "picture": "blanco", "size": [2, 2], "color": "#ff0000"}]},
    {"name": "Azul", "position": [100, 0], "components": [{"type": "Sprite",
      "picture": "blanco", "size": [2, 2], "color": "#0000ff"}]}
  ]})");
  f.Draw();
  EXPECT_EQ(f.At(80, 90), kRed);
  EXPECT_EQ(f.At(240, 90), kBlue);
  // Each half keeps its own aspect: a 2x2 square is 36x36 pixels in both.
  for (int centre : {80, 240}) {
    EXPECT_NE(f.At(centre + 16, 90), kNone);
    EXPECT_NE(f.At(centre, 90 + 16), kNone);
    EXPECT_EQ(f.At(centre + 20, 90), kNone);
    EXPECT_EQ(f.At(centre, 90 + 20), kNone);
  }
  EXPECT_EQ(f.CountNear(0, 0, 160, 180, kBlue), 0);
  EXPECT_EQ(f.CountNear(160, 0, 320, 180, kRed), 0);
  EXPECT_EQ(f.CountOther(0, 0, 160, 180, kNone), 36 * 36);
}

TEST(WorldDrawing, TiltedPerspectiveNarrowsTheFarEdge) {
  RenderFixture f;
  // Looking ahead (+y) and down at 45 degrees onto a 10x10 square centred in the view.
  f.Build(R"({"objects": [
    {"name": "Camara", "position": [0, -8, -8], "rotation": [-45, 0, 0], "components": [
      {"type": "Camera", "orthographic": false, "fieldOfView": 60, "clearColor": "#000000"}]},
    {"name": "Pista", "components": [{"type": "Sprite", "picture": "blanco", "size": [10, 10]}]}
  ]})");
  f.Draw();
  int top = -1;
  int bottom = -1;
  for (int y = 0; y < f.Height(); ++y) {
    if (RowSpan(f, y).Width() == 0) continue;
    if (top < 0) top = y;
    bottom = y;
  }
  ASSERT_GE(top, 0) << "nothing drawn";
  ASSERT_GT(bottom - top, 40);
  EXPECT_GT(top, 0);
  EXPECT_LT(bottom, f.Height() - 1);
  const Span far = RowSpan(f, top + 2);
  const Span near = RowSpan(f, bottom - 2);
  EXPECT_LT(far.Width() * 10, near.Width() * 7) << far.Width() << " vs " << near.Width();
  // Centred, and the sides are straight lines from the near corners to the far ones.
  EXPECT_NEAR((far.first + far.last) * 0.5, 159.5, 1.5);
  EXPECT_NEAR((near.first + near.last) * 0.5, 159.5, 1.5);
  const int mid = (top + bottom) / 2;
  const double t = static_cast<double>(mid - (top + 2)) / ((bottom - 2) - (top + 2));
  EXPECT_NEAR(RowSpan(f, mid).first, far.first + t * (near.first - far.first), 2.0);
}

TEST(WorldDrawing, GroundBehindAChaseCameraIsClippedAway) {
  RenderFixture f;
  // Just above a huge plane, looking nearly level: the plane fills the lower part up to the
  // horizon and reaches behind the camera, which must not fold it onto the sky.
  f.Build(R"({"objects": [
    {"name": "Camara", "position": [0, 0, -1], "rotation": [-80, 0, 0], "components": [
      {"type": "Camera", "orthographic": false, "fieldOfView": 60, "clearColor": "#000000"}]},
    {"name": "Suelo", "components": [{"type": "Sprite", "picture": "blanco", "size": [200, 200]}]}
  ]})");
  f.Draw();
  EXPECT_EQ(RowSpan(f, f.Height() - 1).Width(), f.Width());
  EXPECT_EQ(RowSpan(f, 0).Width(), 0);
  EXPECT_EQ(RowSpan(f, 50).Width(), 0);
  EXPECT_EQ(RowSpan(f, 120).Width(), f.Width());
}

struct OrderCase {
  const char* name;
  const char* layerA;
  int orderA;
  const char* layerB;
  int orderB;
  bool aOnTop;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class DrawOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(DrawOrder, ByLayerThenOrderThenHierarchy) {
  const OrderCase& c = GetParam();
  RenderFixture f;
  auto extra = [](const char* layer, int order) {
    return std::string(R"(, "layer": ")") + layer + R"(", "order": )" + std::to_string(order);
  };
  f.Build(R"({"objects": [)" + OrthoCamera(0, 0, 0) + ", " +
          Sprite("A", 0, 0, "#ff0000", extra(c.layerA, c.orderA)) + ", " +
          Sprite("B", 0, 0, "#00ff00", extra(c.layerB, c.orderB)) + "]}");
  f.Draw();
  EXPECT_EQ(f.At(160, 90), c.aOnTop ? kRed : kGreen);
}

INSTANTIATE_TEST_SUITE_P(
    Layers, DrawOrder,
    ::testing::Values(OrderCase{"LayerBeatsOrder", "Coches", 0, "Fondo", 9, true},
                      OrderCase{"TyreMarksUnderCars", "Coches", -5, "Abajo", 5, true},
                      OrderCase{"HigherOrderOnTop", "Coches", 2, "Coches", 1, true},
                      OrderCase{"TieKeepsHierarchyOrder", "Coches", 1, "Coches", 1, false},
                      OrderCase{"UnknownDrawsAsDefault", "Nada", 0, "Fondo", 0, true},
                      OrderCase{"UnknownUnderTyreMarks", "Nada", 3, "Abajo", 0, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(WorldDrawing, AnUnknownLayerIsReportedOnce) {
  RenderFixture f;
  f.Build(R"({"objects": [)" + OrthoCamera(0, 0, 0) + ", " +
          Sprite("A", 0, 0, "#ff0000", R"(, "layer": "Nada")") + ", " +
          Sprite("B", 1, 0, "#ff0000", R"(, "layer": "Nada")") + "]}");
  f.Draw();
  f.Draw();
  const auto& lines = f.GetWorld().GetLog().Lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("\"Nada\"") != l.npos; }),
            1);
}

TEST(WorldDrawing, ParticlesAndTrailsShow) {
  RenderFixture f;
  f.Build(R"({"objects": [)" + OrthoCamera(0, 0, 0) + R"(,
    {"name": "Humo", "position": [0, 3], "components": [{"type": "Particles", "startSize": 1,
      "emissionRate": 0, "startSpeed": 0, "startLifetime": 100, "startColor": "#00ff00",
      "playOnStart": false}]},
    {"name": "Coche", "position": [-4, -2], "components": [{"type": "Trail", "time": 10,
      "startColor": "#ff0000", "endColor": "#ff0000", "startWidth": 1, "endWidth": 1}]}
  ]})");
  World& world = f.GetWorld();
  world.RunFrame(0.02f);
  world.Find("Humo")->Get<Particles>()->Emit(1);
  Object* car = world.Find("Coche");
  for (int i = 0; i <= 16; ++i) {
    car->GetTransform().SetPosition(Vec3(-4.0f + 0.5f * static_cast<float>(i), -2, 0));
    world.RunFrame(0.02f);
  }
  f.Draw();
  EXPECT_TRUE(Near(f.At(160, 90 - 54), kGreen, 60)) << f.At(160, 90 - 54);
  for (int x : {160 - 54, 160, 160 + 54}) EXPECT_EQ(f.At(x, 90 + 36), kRed) << x;
  EXPECT_EQ(f.At(160, 90 + 36 + 14), kNone);  // Beyond the half width.
  EXPECT_EQ(f.At(160 + 90, 90 + 36), kNone);  // Beyond the newest point.
}

TEST(WorldDrawing, TiledSpritesRepeatThePictureAndCutTheLastTile) {
  // Red left half, green right half.
  const testutil::ScratchDir dir("derrape-mitades");
  const std::string file = WriteHalvesPicture(dir.File("mitades.svg"));
  RenderFixture f;
  f.GetWorld().GetResources().AddPicture(Picture{"mitades", file, Vec2(20, 10), 100});
  // Camera size 5 over 180 pixels: 18 pixels a unit, the origin at (160, 90).
  f.Build(R"({"objects": [
    {"name": "Camara", "position": [0, 0, -10],
     "components": [{"type": "Camera", "size": 5, "clearColor": "#0000ff"}]},
    {"name": "Estirado", "position": [0, 2], "components": [{"type": "Sprite",
      "picture": "mitades", "size": [3.5, 1]}]},
    {"name": "Repetido", "position": [0, -2], "components": [{"type": "Sprite",
      "picture": "mitades", "size": [3.5, 1], "tile": [1, 1]}]}
  ]})");
  f.Draw();
  auto px = [](float x) { return static_cast<int>(160 + x * 18); };
  const int stretchedRow = 90 - 36;
  const int tiledRow = 90 + 36;
  struct Probe {
    float x;
    Rgb stretched;
    Rgb tiled;
  };
  const Rgb red{255, 0, 0};
  const Rgb green{0, 255, 0};
  const Probe probes[] = {
      {-1.6f, red, red},    // First tile, its red half.
      {-1.0f, red, green},  // First tile, its green half.
      {-0.5f, red, red},    // Second tile starts red again.
      {1.6f, green, red},   // The last tile is cut: only its red half shows.
  };
  for (const Probe& p : probes) {
    EXPECT_TRUE(Near(f.At(px(p.x), stretchedRow), p.stretched))
        << "stretched at " << p.x << ": " << f.At(px(p.x), stretchedRow);
    EXPECT_TRUE(Near(f.At(px(p.x), tiledRow), p.tiled))
        << "tiled at " << p.x << ": " << f.At(px(p.x), tiledRow);
  }
}

TEST(WorldDrawing, PiecesLaidEndToEndWithTileOffsetsShowOnePattern) {
  // Red left half, green right half, one unit a repetition: a piece that starts 0.3 into its
  // pattern shows 0.2 of red first. Two pieces, 1.3 and 2.2 long, the second starting where
  // the first's pattern has got to, must look like the one piece 3.5 long above them.
  const testutil::ScratchDir dir("derrape-mitades");
  const std::string file = WriteHalvesPicture(dir.File("mitades.svg"));
  RenderFixture f;
  f.GetWorld().GetResources().AddPicture(Picture{"mitades", file, Vec2(20, 10), 100});
  f.Build(R"({"objects": [
    {"name": "Camara", "position": [0, 0, -10],
     "components": [{"type": "Camera", "size": 5, "clearColor": "#0000ff"}]},
    {"name": "Entero", "position": [0, 2], "components": [{"type": "Sprite",
      "picture": "mitades", "size": [3.5, 1], "tile": [1, 1]}]},
    {"name": "Primero", "position": [-1.1, -2], "components": [{"type": "Sprite",
      "picture": "mitades", "size": [1.3, 1], "tile": [1, 1]}]},
    {"name": "Segundo", "position": [0.65, -2], "components": [{"type": "Sprite",
      "picture": "mitades", "size": [2.2, 1], "tile": [1, 1], "tileOffset": [0.3, 0]}]}
  ]})");
  f.Draw();
  auto px = [](float x) { return static_cast<int>(std::lround(160 + x * 18)); };
  const Rgb red{255, 0, 0};
  const Rgb green{0, 255, 0};
  // Probes a quarter of a half-repetition away from every colour change.
  for (float x = -1.625f; x < 1.75f; x += 0.25f) {
    const float into = std::fmod(x + 1.75f, 1.0f);
    const Rgb want = into < 0.5f ? red : green;
    EXPECT_TRUE(Near(f.At(px(x), 90 - 36), want)) << "whole at " << x << ": " << f.At(px(x), 54);
    EXPECT_TRUE(Near(f.At(px(x), 90 + 36), want)) << "pieces at " << x << ": " << f.At(px(x), 126);
  }
}

TEST(WorldDrawing, ALargeTiledGroundDrawsWhereverTheCameraLooks) {
  // Rounding once put a tile's texture coordinate a hair past 1, and SDL then refused the
  // whole batch: the ground vanished for some camera places only.
  for (float x : {0.0f, -5.0f, -20.0f, -27.0f, -33.0f}) {
    RenderFixture f;
    f.Build(R"({"objects": [
      {"name": "Camara", "position": [)" +
            std::to_string(x) + R"(, -10, -20], "components": [{"type": "Camera", "size": 4,
        "clearColor": "#0000ff"}]},
      {"name": "Suelo", "components": [{"type": "Sprite", "picture": "blanco", "size": [82, 54],
        "tile": [5.12, 5.12], "color": [0, 1, 0, 1]}]}
    ]})");
    f.Draw();
    EXPECT_EQ(f.CountNear(0, 0, f.Width(), f.Height(), kGreen), f.Width() * f.Height())
        << "camera at x = " << x;
    EXPECT_TRUE(f.GetWorld().GetLog().Lines().empty()) << f.GetWorld().GetLog().Lines().front();
  }
}

TEST(WorldDrawing, DebugGuidesDrawOverEveryLayerAndGoEachFrame) {
  RenderFixture f(640, 360);  // 36 pixels a unit, so that the thin lines cover whole pixels.
  f.Build(R"({"objects": [)" + OrthoCamera(0, 0, 0) + ", " + Sprite("Suelo", 2, 0, "#ff0000") +
          R"(, {"name": "Guias", "components": [{"type": "DebugShapes"}]}]})");
  World& world = f.GetWorld();
  world.RunFrame(0.02f);
  auto* guias = world.Find("Guias")->Get<DebugShapes>();
  guias->Circle(Vec2(0, 0), 2, kWhite);  // Its right edge crosses the red sprite at (2, 0).
  guias->Line(Vec2(-4, -3), Vec2(4, -3), Color{0, 0, 1, 1});
  f.Draw();
  // The ring crosses x = 320 +- 72 on the middle row, over the sprite on the right; the line
  // runs along y = 180 + 108.
  EXPECT_GT(f.CountOther(320 + 68, 170, 320 + 77, 190, kRed), 0);
  EXPECT_GT(f.CountOther(320 - 77, 170, 320 - 68, 190, kNone), 0);
  EXPECT_GT(f.CountOther(300, 180 + 104, 341, 180 + 113, kNone), 0);
  EXPECT_EQ(f.At(320, 180), kNone);  // Only the ring, not a disc.
  world.RunFrame(0.02f);             // Nobody drew them again.
  f.Draw();
  EXPECT_EQ(f.CountOther(0, 0, f.Width(), f.Height(), kNone), 36 * 36);  // The sprite alone.
}

TEST(WorldDrawing, ASpriteTurnedAQuarterShowsItsPictureTurnedToo) {
  // SDL's software renderer copies an upright quad as a rectangle, which can only flip the
  // picture, not turn it: a quarter turn once came out squashed and mirrored.
  const testutil::ScratchDir dir("derrape-cuarto");
  const std::string file = WriteHalvesPicture(dir.File("cuarto.svg"));
  const Rgb red{255, 0, 0};
  const Rgb green{0, 255, 0};
  struct Case {
    float rotation;
    Vec2 greenAt;  // World places of the picture's right (green) and left (red) halves.
    Vec2 redAt;
  };
  const Case cases[] = {
      {0, {0.5f, 0}, {-0.5f, 0}},   {90, {0, 0.5f}, {0, -0.5f}},  {-90, {0, -0.5f}, {0, 0.5f}},
      {180, {-0.5f, 0}, {0.5f, 0}}, {270, {0, -0.5f}, {0, 0.5f}}, {89.5f, {0, 0.5f}, {0, -0.5f}},
  };
  for (const Case& c : cases) {
    RenderFixture f;
    f.GetWorld().GetResources().AddPicture(Picture{"mitades", file, Vec2(20, 10), 100});
    f.Build(R"({"objects": [
      {"name": "Camara", "position": [0, 0, -10],
       "components": [{"type": "Camera", "size": 5, "clearColor": "#0000ff"}]},
      {"name": "Girado", "rotation": )" +
            std::to_string(c.rotation) + R"(, "components": [{"type": "Sprite",
        "picture": "mitades", "size": [2, 1]}]}
    ]})");
    f.Draw();
    // 18 pixels a unit, the origin at (160, 90), y up.
    auto at = [&](Vec2 p) {
      return f.At(static_cast<int>(160 + p.x * 18), static_cast<int>(90 - p.y * 18));
    };
    EXPECT_TRUE(Near(at(c.greenAt), green)) << c.rotation << ": " << at(c.greenAt);
    EXPECT_TRUE(Near(at(c.redAt), red)) << c.rotation << ": " << at(c.redAt);
  }
}

namespace {

// A 40x40-pixel square picture, its colour and opacity as given.
std::string SquareSvg(const char* fill, const char* opacity) {
  std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" )";
  svg += R"(viewBox="0 0 4 4"><rect x="0" y="0" width="4" height="4" fill=")";
  svg += fill;
  svg += R"(" fill-opacity=")";
  svg += opacity;
  svg += R"("/></svg>)";
  return svg;
}

struct OverCase {
  const char* what;
  const char* picture;  // Drawn over the blue ground, untinted unless `tint` says otherwise.
  const char* tint;
  Rgb expected;
};

}  // namespace

// Opaque pictures are copied unblended on the software renderer, on a tilted view's cells as on
// a top-down view: the result is the picture's own colour; a picture with see-through pixels, or
// an opaque one tinted see-through, still blends with what is under it.
TEST(WorldDrawing, OpaquePicturesCoverAndSeeThroughOnesBlendOnEveryView) {
  const OverCase cases[] = {
      {"opaque", "opaco", "#ffffff", Rgb{255, 0, 0}},
      {"half see-through picture", "medio", "#ffffff", Rgb{128, 0, 127}},
      {"opaque picture, half see-through tint", "opaco", "[1, 1, 1, 0.5]", Rgb{128, 0, 127}},
      {"opaque picture, green tint", "opaco", "#00ff00", Rgb{0, 0, 0}},
  };
  for (const bool tilted : {false, true}) {
    for (const OverCase& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (tilted ? ", tilted" : ", top-down"));
      RenderFixture f;
      Resources& r = f.GetWorld().GetResources();
      ASSERT_NE(r.AddSvgPicture("opaco", SquareSvg("#ff0000", "1")), nullptr);
      ASSERT_NE(r.AddSvgPicture("medio", SquareSvg("#ff0000", "0.5")), nullptr);
      const std::string camera =
          tilted ? R"("position": [0, -8, -8], "rotation": [-45, 0, 0], "components": [
            {"type": "Camera", "orthographic": false, "fieldOfView": 60,)"
                 : R"("position": [0, 0, -10], "components": [{"type": "Camera", "size": 5,)";
      const std::string tint = c.tint[0] == '[' ? c.tint : std::string("\"") + c.tint + "\"";
      f.Build(R"({"objects": [{"name": "Camara", )" + camera + R"( "clearColor": "#0000ff"}]},
        {"name": "Encima", "components": [{"type": "Sprite", "picture": ")" +
              c.picture + R"(", "size": [6, 6], "color": )" + tint + "}]}]}");
      f.Draw();
      EXPECT_TRUE(Near(f.At(160, 90), c.expected, 3)) << f.At(160, 90);
    }
  }
}

namespace {

// 4x4 pixels of white; with `odd`, the pixel at `at` (its column and row) is that colour.
std::string WhiteSvg(const char* odd = nullptr, const char* at = "") {
  std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4" )";
  svg += R"(viewBox="0 0 4 4"><rect x="0" y="0" width="4" height="4" fill="#ffffff"/>)";
  if (odd) {
    svg += R"(<rect )";
    svg += at;
    svg += R"( width="1" height="1" fill=")";
    svg += odd;
    svg += R"("/>)";
  }
  svg += "</svg>";
  return svg;
}

struct HugeCase {
  const char* what;
  float x, y;  // The sprite's centre; it is 60 units a side, the view 17.8 by 10.
  const char* tint;
  const char* outOfView;  // The corner pixel of the picture that stays out of view.
};

}  // namespace

// A plain picture far bigger than the view is cut down before SDL copies it; the pixels must
// be those of the whole sprite: edges inside the view where they were, the view's last row and
// column covered, the tint blended alike. The reference is a picture that differs only in a
// corner that stays out of view, so it is drawn whole.
TEST(WorldDrawing, AHugePlainSpriteDrawsAsIfWhole) {
  const char* const kTopRight = R"(x="3" y="0")";
  const char* const kBottomLeft = R"(x="0" y="3")";
  const HugeCase cases[] = {
      {"over the whole view", 0, 0, "[1, 0, 0, 0.5]", kTopRight},
      {"left edge in view", 27, 0, "[1, 0, 0, 0.5]", kTopRight},
      {"bottom edge in view", 0, 28, "\"#00ff00\"", kTopRight},
      {"left and bottom edges in view, off the pixel grid", 26.97f, 27.53f, "[0, 1, 1, 0.25]",
       kTopRight},
      {"right and top edges in view, untinted", -28.1f, -29, "\"#ffffff\"", kBottomLeft},
  };
  for (const HugeCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Rgb> pixels[2];
    for (int pass = 0; pass < 2; ++pass) {
      RenderFixture f;
      Resources& r = f.GetWorld().GetResources();
      ASSERT_NE(r.AddSvgPicture("liso", WhiteSvg()), nullptr);
      ASSERT_NE(r.AddSvgPicture("casi", WhiteSvg("#fefefe", c.outOfView)), nullptr);
      f.Build(R"({"objects": [
        {"name": "Camara", "position": [0, 0, -10],
         "components": [{"type": "Camera", "size": 5, "clearColor": "#0000ff"}]},
        {"name": "Enorme", "position": [)" +
              std::to_string(c.x) + ", " + std::to_string(c.y) +
              R"(], "components": [{"type": "Sprite", "picture": ")" +
              (pass == 0 ? "liso" : "casi") + R"(", "size": [60, 60], "color": )" + c.tint +
              "}]}]}");
      f.Draw();
      for (int y = 0; y < f.Height(); ++y)
        for (int x = 0; x < f.Width(); ++x) pixels[pass].push_back(f.At(x, y));
    }
    int differ = 0;
    for (std::size_t i = 0; i < pixels[0].size(); ++i)
      differ += pixels[0][i] == pixels[1][i] ? 0 : 1;
    EXPECT_EQ(differ, 0);
  }
}
