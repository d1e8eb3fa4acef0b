// Which sides of a tilted view's viewport a point lies past: what the patches' grids rely on to
// leave out the cells that cannot show.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/sdl/ViewSides.h"
#include "engine/setup/EngineWorld.h"

using namespace derrape;
using derrape::sdl::ViewSides;

namespace {

constexpr float kMargin = 2.0f;

struct Fixture {
  Fixture() {
    Camera& c = world.CreateObject("Camara").Add<Camera>();
    c.orthographic = false;
    c.fieldOfView = 70;
    c.nearClip = 0.5f;
    camera = &c;
  }
  CameraView View() const { return CameraView(*camera, Vec2(1280, 720)); }
  EngineWorld world;
  Camera* camera = nullptr;
};

// The view-space point `depth` ahead of the camera that shows at pixel `at` of the viewport.
Vec3 PointAt(const CameraView& view, Vec2 at, float depth) {
  const PixelBox& box = view.Viewport();
  const Vec2 ndc(2.0f * at.x / box.w - 1.0f, 1.0f - 2.0f * at.y / box.h);
  return Vec3(ndc * view.HalfExtent() * depth, depth);
}

TEST(ViewSides, APointIsPastTheSidesItShowsBeyondByTheMargin) {
  Fixture f;
  const CameraView view = f.View();
  const ViewSides sides(view, kMargin);
  const struct {
    const char* what;
    Vec2 at;
    float depth;
    int past;
  } cases[] = {
      {"in the middle", {640, 360}, 10, 0},
      {"just left of the viewport, within the margin", {-1.5f, 360}, 10, 0},
      {"left of it by more", {-2.5f, 360}, 10, ViewSides::kLeft},
      {"right of it", {1282.5f, 200}, 3, ViewSides::kRight},
      {"right, within the margin", {1281.5f, 200}, 3, 0},
      {"above it", {640, -2.5f}, 40, ViewSides::kTop},
      {"below it", {100, 722.5f}, 40, ViewSides::kBottom},
      {"past a corner", {-50, 800}, 1, ViewSides::kLeft | ViewSides::kBottom},
      {"on the near plane", {640, 360}, 0.5f, 0},
      {"behind it", {640, 360}, 0.4f, ViewSides::kBehind},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Vec3 p = PointAt(view, c.at, c.depth);
    EXPECT_EQ(ViewSides::Past(sides.At(p), 0.0f), c.past);
    if (c.depth >= view.NearClip()) {
      const Vec2 shown = view.ViewToViewport(p);
      EXPECT_NEAR(shown.x, c.at.x, 1e-2f);
      EXPECT_NEAR(shown.y, c.at.y, 1e-2f);
    }
  }
}

TEST(ViewSides, AMixOfTwoPointsValuesIsTheValueOfTheirMix) {
  // A turned, tilted camera: the values are still linear in the point, so along a patch's
  // grid they follow the points, past the near plane and behind the eye alike.
  Fixture f;
  f.camera->GetTransform().SetPosition(Vec3(3, -8, -4));
  f.camera->GetTransform().SetRotation(Quat(glm::radians(Vec3(-60, 10, 25))));
  const CameraView view = f.View();
  const ViewSides sides(view, kMargin);
  const Vec3 a = view.ToView(Vec3(-40, 30, 0));
  const Vec3 b = view.ToView(Vec3(25, -12, 0));
  const float size = std::max(std::abs(a.x) + std::abs(a.y) + std::abs(a.z),
                              std::abs(b.x) + std::abs(b.y) + std::abs(b.z));
  for (int i = 0; i <= 16; ++i) {
    const float t = static_cast<float>(i) / 16;
    const ViewSides::Values mixed = ViewSides::Mix(sides.At(a), sides.At(b), t);
    const ViewSides::Values direct = sides.At(a + (b - a) * t);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(mixed.edges[k], direct.edges[k], sides.Slack(size));
    EXPECT_NEAR(mixed.front, direct.front, sides.Slack(size));
  }
}

}  // namespace
