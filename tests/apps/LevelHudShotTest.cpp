// The level HUD as the player sees it: a headless run of a drift level pictured off-screen shows
// the track's map in the lower left corner with the player's yellow dot on it, and the drift
// bar's backing along the bottom; an opponent with its health bar and a spectator under the
// timer and the map, even on the topmost drawing layer, leave the HUD as it was, and nothing
// shows through the map's backing; on an upright screen the hidden pause menu stays out of sight.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "apps/derrape/GameApp.h"
#include "apps/derrape/OffscreenView.h"
#include "apps/derrape/Options.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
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

// Held upright the canvas grows taller than its 720 reference pixels: the pause menu and the
// banner, waiting above the screen while the race runs, must still be out of sight, and the
// timer's digits clear.
TEST(LevelHudShot, OnAnUprightScreenTheTimerIsClearOfThePauseMenu) {
  const testutil::ScratchDir scratch("derrape-hudupright");
  const fs::path& dir = scratch.Path();
  Options options;
  options.headless = true;
  options.store = "memory";
  options.scene = "Pista3";
  options.frames = 300;
  options.width = 720;
  options.height = 1280;
  options.screenshot = (dir / "pista3.png").string();
  ASSERT_EQ(RunHeadless(options), 0);
  const Shot shot(dir / "pista3.png");
  ASSERT_NE(shot.rgba, nullptr);
  ASSERT_EQ(shot.rgba->h, 1280);
  // The timer, centred at the top, in plain white; under the menu's panel it was dimmed.
  EXPECT_GT(shot.Count(200, 0, 520, 90, 255, 255, 255), 800);
}

namespace {

// Every sprite of the object and below it moved to drawing layer `layer`.
void DrawOn(Object& o, const std::string& layer) {
  for (Sprite* s : o.GetAllInChildren<Sprite>(true)) s->layer = layer;
}

// The HUD's pixels of one colour in the box that are still that colour in `after`.
struct Kept {
  int before = 0;
  int still = 0;
};

Kept KeptIn(const Shot& before, const Shot& after, int x0, int y0, int x1, int y1, int r, int g,
            int b) {
  Kept k;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (!before.Count(x, y, x + 1, y + 1, r, g, b)) continue;
      ++k.before;
      k.still += after.Count(x, y, x + 1, y + 1, r, g, b);
    }
  }
  return k;
}

// Pixels in the box that differ between the two shots.
int Changed(const Shot& a, const Shot& b, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y) {
    const auto* ra = static_cast<const Uint8*>(a.rgba->pixels) + y * a.rgba->pitch;
    const auto* rb = static_cast<const Uint8*>(b.rgba->pixels) + y * b.rgba->pitch;
    for (int x = x0; x < x1; ++x) n += std::memcmp(ra + 4 * x, rb + 4 * x, 3) != 0;
  }
  return n;
}

}  // namespace

TEST(LevelHudShot, OpponentsAndSpectatorsStayUnderTheTimerAndTheMap) {
  const testutil::ScratchDir scratch("derrape-hudtop");
  const fs::path& dir = scratch.Path();
  Options options;
  options.headless = true;
  options.store = "memory";
  options.scene = "Pista3";  // A timed level: its clock is the big timer.
  auto world = MakeWorld(options);
  world->LoadSceneNow(options.scene);
  for (int i = 0; i < 300; ++i) world->RunFrame(1.0f / 60);  // Faded in, the countdown over.
  OffscreenView view(GameDrawingLayers(*world));
  ASSERT_EQ(view.Shoot(*world, (dir / "antes.png").string()), "");
  // The main camera is orthographic, 4 units half height over 720 pixels: 90 pixels a unit.
  Camera* camera = MainCamera(*world);
  ASSERT_NE(camera, nullptr);
  const Vec3 eye = camera->GetTransform().Position();
  auto under = [&](float px, float py) {
    return Vec3(eye.x + (px - 640) / 90, eye.y + (360 - py) / 90, 0);
  };
  Object* opponent = world->Find("Enemigo1");
  Object* spectator = world->Find("Espectador0");
  ASSERT_TRUE(opponent && spectator);
  for (Object* o : {opponent, spectator}) {
    SCOPED_TRACE(o->Name());
    for (const char* layer : {"Encima", "UI"}) {
      SCOPED_TRACE(layer);
      DrawOn(*o, layer);
      for (const auto& [at, box] : {std::pair{under(640, 80), std::array{440, 16, 840, 140}},
                                    std::pair{under(136, 614), std::array{16, 524, 256, 704}}}) {
        o->GetTransform().SetPosition(at);
        o->GetTransform().SetLocalScale(Vec3(10, 10, 1));  // Big enough to cover the piece.
        const std::string file = (dir / (o->Name() + layer + ".png")).string();
        ASSERT_EQ(view.Shoot(*world, file), "");
        const Shot before(dir / "antes.png");
        const Shot after(file);
        ASSERT_TRUE(before.rgba && after.rgba);
        // The timer's white digits, or the map's grey road.
        const bool timer = box[1] < 360;
        const Kept k =
            timer ? KeptIn(before, after, box[0], box[1], box[2], box[3], 255, 255, 255)
                  : KeptIn(before, after, box[0], box[1], box[2], box[3], 0x9a, 0xa0, 0xaa);
        EXPECT_GT(k.before, 1000);
        // The car or the spectator is really there: among the timer's digits, or showing
        // above the map, which hides what is under it.
        if (timer) {
          EXPECT_GT(Changed(before, after, box[0], box[1], box[2], box[3]), 2000);
        } else {
          EXPECT_GT(Changed(before, after, box[0], box[1] - 100, box[2], box[1]), 300);
        }
        // Only the smoothed pixels along the pieces' edges blend with what is below.
        EXPECT_GE(k.still, k.before - k.before / 500) << (timer ? "timer" : "map");
        if (!timer) {
          // The map's backing is opaque: nothing below shows through it.
          const Kept backing =
              KeptIn(before, after, box[0], box[1], box[2], box[3], 0x22, 0x26, 0x2e);
          EXPECT_GT(backing.before, 5000);
          EXPECT_GE(backing.still, backing.before - backing.before / 500) << "map backing";
        }
      }
    }
  }
}
