// The game as started with no scene named: the title, then the menu by itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "apps/derrape/GameApp.h"
#include "engine/core/Fields.h"
#include "tests/support/ScratchDir.h"

using namespace derrape;
namespace fs = std::filesystem;

TEST(FirstScene, AHeadlessRunOpensAtTheTitleAndMovesOnToTheMenu) {
  const testutil::ScratchDir scratch("derrape-first-scene");
  const fs::path& dir = scratch.Path();
  Options options;
  options.headless = true;
  options.store = "memory";
  options.frames = 1500;  // 25 s at 60 frames a second: 20 s of title, 2 s of fade-out.
  options.report = (dir / "report.json").string();
  ASSERT_EQ(RunHeadless(options), 0);
  std::ifstream in(options.report);
  const Json report = Json::parse(in);
  EXPECT_EQ(report["scenesLoaded"], Json::array({"Portada", "Menu"}));
  EXPECT_EQ(report["scene"], "Menu");
  EXPECT_EQ(report["quit"], false);
}
