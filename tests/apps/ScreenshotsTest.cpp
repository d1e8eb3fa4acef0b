// Which frames a run writes and under which names; and a headless run really writing them.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "apps/derrape/GameApp.h"
#include "apps/derrape/Screenshots.h"
#include "tests/support/ScratchDir.h"

using namespace derrape;
namespace fs = std::filesystem;

// The frame choice and the file names are checked first on a bare plan, without starting a game. A
// short headless run then goes through the same naming on disk, and its pictures are loaded back
// to prove they are real images.
TEST(Screenshots, TheLastFrameOrEveryKthUnderNumberedNames) {
  const ScreenshotPlan last("out/shot.png", 10, 0);
  EXPECT_FALSE(last.Due(9));
  EXPECT_TRUE(last.Due(10));
  EXPECT_EQ(last.PathFor(10), "out/shot.png");

  // Frame 0 is not due, although it divides evenly by 4. The number is padded to five digits, so
  // frame 8 gives 00008.
  const ScreenshotPlan every("out/shot.png", 10, 4);
  EXPECT_FALSE(every.Due(0));
  EXPECT_TRUE(every.Due(4));
  EXPECT_FALSE(every.Due(6));
  EXPECT_TRUE(every.Due(8));
  EXPECT_EQ(every.PathFor(8), "out/shot-00008.png");

  EXPECT_FALSE(ScreenshotPlan().Due(0));
  EXPECT_EQ(NumberedPath("shot", 12), "shot-00012.png");
  // The number goes before the file's extension, not at the folder's dot, and six digits are not
  // cut to five.
  EXPECT_EQ(NumberedPath("a.b/shot.png", 123456), "a.b/shot-123456.png");
}

TEST(Screenshots, AHeadlessRunWritesPicturesOfTheSceneAtTheDefaultSize) {
  const testutil::ScratchDir scratch("derrape-shots");
  const fs::path& dir = scratch.Path();
  Options options;
  options.headless = true;
  options.store = "memory";
  options.scene = "Sandbox";
  options.frames = 4;
  options.screenshotEvery = 2;
  options.screenshot = (dir / "s.png").string();
  ASSERT_EQ(RunHeadless(options), 0);
  // Four frames with a picture every 2 give frames 2 and 4.
  for (const char* name : {"s-00002.png", "s-00004.png"}) {
    SDL_Surface* shot = IMG_Load((dir / name).string().c_str());
    ASSERT_NE(shot, nullptr) << name;
    EXPECT_EQ(shot->w, 1280);
    EXPECT_EQ(shot->h, 720);
    SDL_FreeSurface(shot);
  }
  EXPECT_FALSE(fs::exists(dir / "s-00003.png"));
}
