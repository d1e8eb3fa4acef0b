#pragma once
// A world drawn off-screen by the real renderer, with helpers to read what came out. Set
// DERRAPE_TEST_SHOTS to a folder to keep each test's picture there for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "engine/render/DrawingLayersFile.h"
#include "engine/render/sdl/OffscreenTarget.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/setup/EngineWorld.h"
#include "tests/engine/SceneFixture.h"

namespace derrape::testing {

struct Rgb {
  int r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
  return os << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Near enough: edges are filtered, the middle of a shape is exact.
inline bool Near(const Rgb& a, const Rgb& b, int tolerance = 8) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

// The drawing order the game ships (content/drawing_layers.json): the scenes here name its layers.
inline DrawingLayers ShippedDrawingLayers() {
  std::string path = DERRAPE_CONTENT_DIR;
  path += "/drawing_layers.json";
  DrawingLayersParse parsed = ReadDrawingLayersFile(path);
  EXPECT_TRUE(parsed.Ok()) << parsed.error;
  return std::move(parsed.layers);
}

class RenderFixture {
 public:
  explicit RenderFixture(int width = 320, int height = 180)
      : target_(width, height), renderer_(target_.Renderer()) {
    renderer_.SetLayers(ShippedDrawingLayers());
    // Appended rather than concatenated: GCC 12 warns falsely about `std::string + literal`.
    std::string path = DERRAPE_CONTENT_DIR;
    path += "/art/blanco.svg";
    world_.GetResources().AddPicture(Picture{"blanco", path, Vec2(4, 4), 100});
  }

  World& GetWorld() { return world_; }
  sdl::SdlRenderer& Renderer() { return renderer_; }
  void Build(const std::string& json) { BuildScene(world_, json); }

  void Draw() {
    renderer_.Draw(world_);
    Save();
  }
  Rgb At(int x, int y) {
    const SDL_Color c = target_.Pixel(x, y);
    return Rgb{c.r, c.g, c.b};
  }
  int Width() const { return target_.Width(); }
  int Height() const { return target_.Height(); }

  // Pixels in [x0, x1) x [y0, y1) that differ from `background`.
  int CountOther(int x0, int y0, int x1, int y1, const Rgb& background) {
    return (x1 - x0) * (y1 - y0) - CountNear(x0, y0, x1, y1, background);
  }
  // Pixels in [x0, x1) x [y0, y1) of about that colour.
  int CountNear(int x0, int y0, int x1, int y1, const Rgb& color) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += Near(At(x, y), color) ? 1 : 0;
    return n;
  }

 private:
  void Save() {
    const char* dir = std::getenv("DERRAPE_TEST_SHOTS");
    if (!dir || !*dir) return;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    EXPECT_EQ(sdl::SavePng(target_.Renderer(), std::string(dir) + "/" + name + ".png"), "");
  }

  EngineWorld world_;
  sdl::OffscreenTarget target_;
  sdl::SdlRenderer renderer_;
};

}  // namespace derrape::testing
