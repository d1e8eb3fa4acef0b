// What the player is told about the save file reaches the screen and the run report: a save
// path that is a folder is refused, and the first scene shows why for a while.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "apps/derrape/GameApp.h"
#include "apps/derrape/StoreNotice.h"
#include "engine/core/Fields.h"

using namespace derrape;
namespace fs = std::filesystem;

namespace {

// The fixture makes a folder that stands where a save file should be, plays the title headless
// with a given store, and hands back the run's report with a count of yellow pixels from its
// picture. The tests weigh the refused folder against a run on the memory store, and a short run
// against one that outlasts the notice.
class StoreNotice : public ::testing::Test {
 protected:
  StoreNotice() {
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "carpeta");
    // A file inside lets a test check that refusing the folder leaves its contents alone.
    std::ofstream(dir_ / "carpeta" / "f") << "x";
  }
  ~StoreNotice() override { fs::remove_all(dir_); }

  // A headless run of the title; its report, and how many notice-yellow pixels the last frame
  // has in the band along the top.
  std::pair<Json, int> Run(const std::string& store, int frames) {
    Options o;
    o.headless = true;
    o.store = store;
    o.frames = frames;
    o.report = (dir_ / "report.json").string();
    o.screenshot = (dir_ / "shot.png").string();
    // Watching the text object puts its presence and its fields into the report, where the tests
    // read them.
    o.watch = {std::string(kStoreNoticeObject) + "/Texto"};
    ::testing::internal::CaptureStderr();
    const int code = RunHeadless(o);
    const std::string said = ::testing::internal::GetCapturedStderr();
    // This is EXPECT rather than ASSERT because ASSERT returns without a value, which a function
    // returning a pair cannot do.
    EXPECT_EQ(code, 0) << said;
    std::ifstream in(o.report);
    const Json report = Json::parse(in);
    return {report, YellowAtTheTop(o.screenshot)};
  }

  static int YellowAtTheTop(const std::string& png) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    // A picture that fails to load gives -1, which no real count can be.
    if (!loaded) return -1;
    // The conversion fixes the byte order as red, green, blue, alpha, so p[0] to p[2] below mean
    // the same whatever format the PNG loaded as.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    int n = 0;
    for (int y = 0; y < 140; ++y) {
      // Rows are stepped by pitch, in bytes, since a surface may pad them beyond 4 * w.
      const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
      for (int x = 0; x < rgba->w; ++x) {
        const Uint8* p = row + 4 * x;
        // Each match adds 1. For example, (255, 200, 40) counts, while white fails on its green of
        // 255.
        n += p[0] > 200 && p[1] > 160 && p[1] < 235 && p[2] < 90;
      }
    }
    SDL_FreeSurface(rgba);
    return n;
  }

  // The process id keeps test processes running at the same time out of each other's folder.
  const fs::path dir_ = fs::temp_directory_path() / ("derrape-notice-" + std::to_string(getpid()));
};

TEST_F(StoreNotice, ARefusedSaveIsShownOverTheFirstSceneAndInTheReport) {
  const std::string folder = (dir_ / "carpeta").string();
  const auto [report, yellow] = Run(folder, 30);
  ASSERT_TRUE(report.contains("storeNotice")) << report.dump(2);
  const std::string notice = report["storeNotice"];
  EXPECT_NE(notice.find(folder + ": it is a folder, not a save file"), std::string::npos) << notice;
  EXPECT_NE(notice.find("will not be saved"), std::string::npos) << notice;
  const Json& shown = report["watch"][std::string(kStoreNoticeObject) + "/Texto"];
  ASSERT_TRUE(shown["found"].get<bool>());
  EXPECT_EQ(shown["components"][0]["fields"]["text"], notice);

  // This run is the control: it shows how much yellow the title has in that band without a notice.
  const auto [plain, plainYellow] = Run("memory", 30);
  EXPECT_FALSE(plain.contains("storeNotice"));
  EXPECT_FALSE(plain["watch"][std::string(kStoreNoticeObject) + "/Texto"]["found"].get<bool>());
  EXPECT_GT(yellow, plainYellow + 300) << "the notice's text is not on the picture";
  EXPECT_TRUE(fs::is_regular_file(dir_ / "carpeta" / "f"));
}

TEST_F(StoreNotice, LeavesTheScreenAfterItsTimeButStaysInTheReport) {
  // The notice's seconds become frames at 60 a second, plus 30 more, so the last frame falls half
  // a second after it should have gone.
  const int frames = static_cast<int>(kStoreNoticeSeconds * 60) + 30;
  const auto [report, yellow] = Run((dir_ / "carpeta").string(), frames);
  EXPECT_TRUE(report.contains("storeNotice"));
  EXPECT_FALSE(report["watch"][std::string(kStoreNoticeObject) + "/Texto"]["found"].get<bool>());
}

}  // namespace
