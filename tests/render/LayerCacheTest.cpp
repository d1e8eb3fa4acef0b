// The back layers that hold still are drawn once per camera and copied after: every frame must
// look exactly as if everything were drawn anew, whatever changes in the world or the camera.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/SettledLayers.h"
#include "engine/render/Sprite.h"
#include "tests/render/RenderFixture.h"
#include "tests/support/ScratchDir.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

// Enough frames for changed layers to settle and the picture to be drawn again.
constexpr int kSettle = SettledLayers::kSettleFrames + 2;

std::string Wall(const std::string& name, float x, float y, float degrees, const char* color,
                 const std::string& extra = "") {
  return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", " +
         std::to_string(y) + R"(], "rotation": )" + std::to_string(degrees) +
         R"(, "components": [{"type": "Sprite", "picture": "blanco", "size": [2, 0.5],
         "color": ")" +
         color + "\"" + extra + "}]}";
}

// Tiled ground at the back, turned walls over it (two overlapping, one under a parent), a car
// in its own layer: the race scene in small.
std::string Track(const std::string& cameras) {
  return R"({"objects": [)" + cameras + R"(,
    {"name": "Suelo", "components": [{"type": "Sprite", "picture": "mitades", "size": [30, 20],
      "tile": [1.5, 1.5], "color": "#80c080", "layer": "Fondo"}]},
    )" + Wall("MuroA", -2, 1, 30, "#c04040") +
         ", " + Wall("MuroB", -1.5, 1.2, -20, "#4040c0") + ", " +
         Wall("MuroC", 3, -2, 75, "#c0c040") + R"(,
    {"name": "Grupo", "position": [2, 2], "rotation": 10, "children": [)" +
         Wall("MuroHijo", 0.5, 0, 45, "#40c0c0") + R"(]},
    {"name": "Coche", "position": [0, -1], "rotation": 15, "components": [{"type": "Sprite",
      "picture": "blanco", "size": [1, 0.5], "color": "#ff8000", "layer": "Coches"}]}
  ]})";
}

std::string OrthoCamera(const std::string& extra = "") {
  return R"({"name": "Camara", "position": [0, 0, -10], "components": [{"type": "Camera",
    "size": 5, "clearColor": "#101018")" +
         extra + "}]}";
}

// The same world drawn by the renderer under test (cache on, as by default) and by one that
// draws everything every frame.
class CacheCheck {
 public:
  CacheCheck() : reference_(f.Width(), f.Height()), referenceRenderer_(reference_.Renderer()) {
    referenceRenderer_.SetLayerCache(false);
    referenceRenderer_.SetLayers(ShippedDrawingLayers());
    // Red left half, green right half: shows tiling and flips.
    // One folder per test: ctest runs them side by side, and a file being rewritten reads short.
    const std::string file = scratch_.File("mitades.svg");
    std::ofstream(file)
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10">
      <rect x="0" y="0" width="10" height="10" fill="#ff0000"/>
      <rect x="10" y="0" width="10" height="10" fill="#00ff00"/></svg>)";
    f.GetWorld().GetResources().AddPicture(Picture{"mitades", file, Vec2(20, 10), 100});
  }

  // Draws a frame with both; how many pixels differ (and where the first one is), leaving out
  // the columns [skipFrom, skipTo).
  int Compare(int skipFrom = 0, int skipTo = 0) {
    f.Draw();
    referenceRenderer_.Draw(f.GetWorld());
    int differ = 0;
    for (int y = 0; y < f.Height(); ++y) {
      for (int x = 0; x < f.Width(); ++x) {
        if (x >= skipFrom && x < skipTo) continue;
        const SDL_Color c = reference_.Pixel(x, y);
        const Rgb want{c.r, c.g, c.b};
        if (f.At(x, y) == want) continue;
        if (differ++ == 0) first_ = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
      }
    }
    return differ;
  }
  // A picture of the reference drawing, to tell whether a change shows at all.
  std::vector<Rgb> Reference() {
    std::vector<Rgb> pixels;
    for (int y = 0; y < f.Height(); ++y)
      for (int x = 0; x < f.Width(); ++x) {
        const SDL_Color c = reference_.Pixel(x, y);
        pixels.push_back(Rgb{c.r, c.g, c.b});
      }
    return pixels;
  }
  const std::string& First() const { return first_; }
  int Cached() { return f.Renderer().LastFrame().cachedItems; }

  RenderFixture f;

 private:
  testutil::ScratchDir scratch_{"derrape-mitades"};
  sdl::OffscreenTarget reference_;
  sdl::SdlRenderer referenceRenderer_;
  std::string first_;
};

Sprite& SpriteOf(World& world, const char* name) { return *world.Find(name)->Get<Sprite>(); }

}  // namespace

TEST(LayerCache, ASettledSceneIsCopiedAndLooksTheSame) {
  CacheCheck c;
  ASSERT_TRUE(c.f.Renderer().LayerCacheOn());
  c.f.Build(Track(OrthoCamera()));
  for (int i = 0; i < kSettle; ++i) EXPECT_EQ(c.Compare(), 0) << "frame " << i << " " << c.First();
  // The ground and the four walls; the car's layer is above them but holds still too.
  EXPECT_EQ(c.Cached(), 6);
  EXPECT_EQ(c.f.Renderer().LayerCacheRedraws(), 1);
}

struct Change {
  const char* name;
  std::function<void(World&)> apply;
};

// The case's name in test names and messages, rather than the bytes of its pointers.
void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class ChangedSprite : public ::testing::TestWithParam<Change> {};

TEST_P(ChangedSprite, ShowsInTheNextFrameAndAfterItSettles) {
  CacheCheck c;
  c.f.Build(Track(OrthoCamera()));
  for (int i = 0; i < kSettle; ++i) c.Compare();
  ASSERT_GT(c.Cached(), 0);
  const std::vector<Rgb> before = c.Reference();
  GetParam().apply(c.f.GetWorld());
  EXPECT_EQ(c.Compare(), 0) << "next frame, first at " << c.First();
  ASSERT_NE(c.Reference(), before) << "the change does not show at all";
  for (int i = 0; i < kSettle; ++i) EXPECT_EQ(c.Compare(), 0) << "frame " << i << " " << c.First();
  EXPECT_GT(c.Cached(), 0) << "settled again, the layers come from the picture";
}

INSTANTIATE_TEST_SUITE_P(
    Walls, ChangedSprite,
    ::testing::Values(
        Change{"Moved",
               [](World& w) { w.Find("MuroC")->GetTransform().SetPosition(Vec3(-3, -2, 0)); }},
        Change{"Turned",
               [](World& w) { w.Find("MuroC")->GetTransform().SetRotation(RotationZ(-10)); }},
        Change{"ParentMoved",
               [](World& w) { w.Find("Grupo")->GetTransform().SetPosition(Vec3(-3, 3, 0)); }},
        Change{"Recoloured",
               [](World& w) {
                 SpriteOf(w, "MuroC").color = Color{0, 1, 0, 1};
               }},
        Change{"MadeSeeThrough",
               [](World& w) {
                 SpriteOf(w, "MuroA").color = Color{0.75f, 0.25f, 0.25f, 0.3f};
               }},
        Change{"Resized", [](World& w) { SpriteOf(w, "MuroC").size = Vec2(3, 1); }},
        Change{"Hidden", [](World& w) { SpriteOf(w, "MuroC").visible = false; }},
        Change{"Destroyed", [](World& w) { w.Destroy(*w.Find("MuroC")); }},
        Change{"Deactivated", [](World& w) { w.Find("Grupo")->SetActive(false); }},
        Change{"Reordered", [](World& w) { SpriteOf(w, "MuroA").order = 5; }},
        Change{"MovedToAnotherLayer", [](World& w) { SpriteOf(w, "MuroB").layer = "Fondo"; }},
        Change{"GroundRetiled", [](World& w) { SpriteOf(w, "Suelo").tile = Vec2(2.5f, 2.5f); }},
        Change{"GroundFlipped", [](World& w) { SpriteOf(w, "Suelo").flipX = true; }},
        Change{"PictureSwapped",
               [](World& w) {
                 SpriteOf(w, "MuroC").picture = w.GetResources().FindPicture("mitades");
               }},
        Change{"Added",
               [](World& w) {
                 auto& s = w.CreateObject("Nuevo").Add<Sprite>();
                 s.picture = SpriteOf(w, "MuroC").picture;
                 s.size = Vec2(1, 1);
                 s.color = Color{1, 1, 1, 1};
               }}),
    [](const auto& p) { return std::string(p.param.name); });

struct CameraCase {
  const char* name;
  std::string cameras;
  std::function<void(World&, int)> move;  // Frame by frame.
  bool copied;                            // Whether the picture serves while it moves.
  // SDL scales the part of an upright tile cut by a viewport's edge from a rounded part of the
  // picture, so such a tile's texels may sit a pixel off where a whole copy puts them: columns
  // left out for the tiles cut by the edge between split-screen halves.
  int skipFrom = 0;
  int skipTo = 0;
};

void PrintTo(const CameraCase& c, std::ostream* os) { *os << c.name; }

class CameraMoves : public ::testing::TestWithParam<CameraCase> {};

TEST_P(CameraMoves, EveryFrameLooksAsIfDrawnAnew) {
  const CameraCase& p = GetParam();
  CacheCheck c;
  c.f.Build(Track(p.cameras));
  for (int i = 0; i < kSettle; ++i) c.Compare();
  int copied = 0;
  for (int i = 0; i < 24; ++i) {
    p.move(c.f.GetWorld(), i + 1);
    EXPECT_EQ(c.Compare(p.skipFrom, p.skipTo), 0) << "frame " << i << ", first at " << c.First();
    copied += c.Cached() > 0 ? 1 : 0;
  }
  if (p.copied) {
    EXPECT_GT(copied, 20);
  } else {
    EXPECT_EQ(copied, 0);
  }
}

namespace {

void Slide(World& w, int i, Vec3 step) {
  w.Find("Camara")->GetTransform().SetPosition(Vec3(0, 0, -10) + step * static_cast<float>(i));
}

const char* kTilted = R"({"name": "Camara", "position": [0, -6, -6], "rotation": [-45, 0, 0],
  "components": [{"type": "Camera", "orthographic": false, "fieldOfView": 60,
  "clearColor": "#101018"}]})";

const char* kSplit = R"({"name": "Camara", "position": [0, 0, -10], "components": [{"type":
  "Camera", "size": 5, "viewport": [0, 0, 0.5, 1], "clearColor": "#101018"}]},
  {"name": "Otra", "position": [2, 1, -10], "rotation": 20, "components": [{"type": "Camera",
  "size": 3, "viewport": [0.5, 0, 0.5, 1], "clearColor": "#181010", "depth": 1}]})";

// A second camera over the first, clearing nothing: it cannot keep a picture of its own.
const char* kOverlay = R"({"name": "Camara", "position": [0, 0, -10], "components": [{"type":
  "Camera", "size": 5, "clearColor": "#101018"}]},
  {"name": "Encima", "position": [1, 0, -10], "components": [{"type": "Camera", "size": 8,
  "viewport": [0.6, 0.6, 0.4, 0.4], "clearColor": [0, 0, 0, 0], "depth": 1}]})";

}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Views, CameraMoves,
    ::testing::Values(
        CameraCase{"Still", OrthoCamera(), [](World&, int) {}, true},
        // Half a unit is 9 whole pixels: the copy follows exactly, and beyond the margin the
        // picture is drawn again around the new place.
        CameraCase{"SlidingByWholePixels", OrthoCamera(),
                   [](World& w, int i) { Slide(w, i, Vec3(0.5f, -0.5f, 0)); }, true},
        CameraCase{"Turning", OrthoCamera(),
                   [](World& w, int i) {
                     w.Find("Camara")->GetTransform().SetRotation(
                         RotationZ(3.0f * static_cast<float>(i)));
                   },
                   false},
        CameraCase{"Zooming", OrthoCamera(),
                   [](World& w, int i) {
                     w.Find("Camara")->Get<Camera>()->size = 5.0f + 0.1f * static_cast<float>(i);
                   },
                   false},
        CameraCase{"TiltedPerspectiveStill", kTilted, [](World&, int) {}, true},
        CameraCase{"ChasingInPerspective", kTilted,
                   [](World& w, int i) {
                     w.Find("Camara")->GetTransform().SetPosition(
                         Vec3(0.1f * static_cast<float>(i), -6, -6));
                   },
                   false},
        CameraCase{"SplitScreenStill", kSplit, [](World&, int) {}, true, 160 - 27, 160},
        CameraCase{"SplitScreenSliding", kSplit,
                   [](World& w, int i) { Slide(w, i, Vec3(0.5f, 0, 0)); }, true, 160 - 27, 160},
        CameraCase{"SeeThroughOverlay", kOverlay, [](World&, int) {}, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(LayerCache, ACameraSlidingBySubPixelsStaysWithinHalfAPixel) {
  // The copy lands on whole pixels, so the back layers may sit up to half a pixel off where a
  // fresh drawing would put them, never more: edges differ, insides never.
  CacheCheck c;
  c.f.Build(Track(OrthoCamera()));
  for (int i = 0; i < kSettle; ++i) c.Compare();
  for (int i = 0; i < 12; ++i) {
    c.f.GetWorld().Find("Camara")->GetTransform().SetPosition(
        Vec3(0.013f * static_cast<float>(i), 0.007f * static_cast<float>(i), -10));
    const int differ = c.Compare();
    EXPECT_LT(differ, c.f.Width() * c.f.Height() / 10) << "frame " << i;
    EXPECT_GT(c.Cached(), 0) << "frame " << i;
  }
}

TEST(LayerCache, LayersWithParticlesOrTrailsAndThoseAboveAreDrawnEveryFrame) {
  CacheCheck c;
  c.f.Build(R"({"objects": [)" + OrthoCamera() + R"(,
    {"name": "Suelo", "components": [{"type": "Sprite", "picture": "blanco", "size": [30, 20],
      "color": "#206020", "layer": "Fondo"}]},
    {"name": "Humo", "components": [{"type": "Particles", "startSize": 1, "emissionRate": 0,
      "startSpeed": 0, "startLifetime": 100, "startColor": "#ffffff", "playOnStart": false,
      "layer": "Default"}]},
    )" + Wall("MuroA", -2, 1, 30, "#c04040") +
            "]}");
  World& world = c.f.GetWorld();
  world.RunFrame(0.02f);
  world.Find("Humo")->Get<Particles>()->Emit(1);
  for (int i = 0; i < kSettle; ++i) EXPECT_EQ(c.Compare(), 0) << "frame " << i << " " << c.First();
  EXPECT_EQ(c.Cached(), 1) << "only the ground, under the smoke";
}

TEST(LayerCache, ALayerThatKeepsChangingKeepsItselfAndAllAboveOutOfThePicture) {
  // The walls above the ground hold still, but taken from the picture they would end up under
  // the ground drawn after them.
  CacheCheck c;
  c.f.Build(Track(OrthoCamera()));
  Sprite& ground = SpriteOf(c.f.GetWorld(), "Suelo");
  for (int i = 0; i < 3 * kSettle; ++i) {
    ground.color = Color{0.5f, 0.5f + 0.02f * static_cast<float>(i % 10), 0.5f, 1};
    EXPECT_EQ(c.Compare(), 0) << "frame " << i << " " << c.First();
    EXPECT_EQ(c.Cached(), 0) << "frame " << i;
  }
}
