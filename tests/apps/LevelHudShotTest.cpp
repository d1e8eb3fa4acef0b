// The level HUD as the player sees it: a headless run of a drift level pictured off-screen shows
// the track's map in the lower left corner with the player's yellow dot on it, and the drift
// bar's backing along the bottom.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "apps/derrape/GameApp.h"
#include "tests/support/ScratchDir.h"

using namespace derrape;
namespace fs = std::filesystem;

namespace {

struct Shot {
  explicit Shot(const fs::path& file) : surface(IMG_Load(file.string().c_str())) {
    if (surface) rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  }
  ~Shot() {
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(surface);
  }
  Shot(const Shot&) = delete;
  Shot& operator=(const Shot&) = delete;

  // Pixels in [x0, x1) x [y0, y1) (y down from the top) within `tol` of (r, g, b).
  int Count(int x0, int y0, int x1, int y1, int r, int g, int b, int tol = 10) const {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
      for (int x = x0; x < x1; ++x) {
        const Uint8* p = row + 4 * x;
        n += std::abs(p[0] - r) <= tol && std::abs(p[1] - g) <= tol && std::abs(p[2] - b) <= tol;
      }
    }
    return n;
  }

  SDL_Surface* surface = nullptr;
  SDL_Surface* rgba = nullptr;
};

}  // namespace

TEST(LevelHudShot, ADriftLevelShowsTheMapWithThePlayersDotAndTheDriftBar) {
  const testutil::ScratchDir scratch("derrape-hudshot");
  const fs::path& dir = scratch.Path();
  Options options;
  options.headless = true;
  options.store = "memory";
  options.scene = "Pista7";
  options.frames = 300;  // Faded in, the countdown over.
  options.screenshot = (dir / "pista7.png").string();
  ASSERT_EQ(RunHeadless(options), 0);
  const Shot shot(dir / "pista7.png");
  ASSERT_NE(shot.rgba, nullptr);
  ASSERT_EQ(shot.rgba->w, 1280);
  ASSERT_EQ(shot.rgba->h, 720);
  // The map takes at most 240x180 pixels, 16 from the lower left corner: the road's grey and the
  // player's dot are there, and the same box in the lower right corner has hardly any such grey.
  const int road = shot.Count(16, 524, 256, 704, 0x9a, 0xa0, 0xaa);
  EXPECT_GT(road, 2000);
  EXPECT_LT(shot.Count(1024, 524, 1264, 704, 0x9a, 0xa0, 0xaa), road / 10);
  EXPECT_GT(shot.Count(16, 524, 256, 704, 255, 217, 26), 20);
  // The drift bar's dark backing, 504x14 pixels centred on x = 640, 40 above the bottom.
  EXPECT_GT(shot.Count(400, 675, 880, 686, 0x1a, 0x1d, 0x25), 3000);
}
