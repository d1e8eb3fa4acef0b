// The autopilot from the command line: the options, a headless run that races level 1 to the
// menu and stops there, and its recorded input replayed without it: the autopilot acts only
// through the input, so the replay ends the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "apps/derrape/GameApp.h"
#include "apps/derrape/Options.h"
#include "engine/core/Fields.h"
#include "tests/apps/AppArgs.h"
#include "tests/support/ScratchDir.h"

using namespace derrape;
using derrape::testing::Parse;
using derrape::testing::ReadJson;
namespace fs = std::filesystem;

namespace {

TEST(AutopilotOptions, FlagAndStopScene) {
  Options plain;
  ASSERT_FALSE(Parse({"--headless"}, plain));
  EXPECT_FALSE(plain.autopilot);
  EXPECT_TRUE(plain.untilScene.empty());
  Options o;
  ASSERT_FALSE(Parse({"--headless", "--autopilot", "--until-scene", "Menu"}, o));
  EXPECT_TRUE(o.autopilot);
  EXPECT_EQ(o.untilScene, "Menu");
}

TEST(AutopilotRun, RacesLevelOneToTheMenuAndStopsThereAndItsInputReplaysTheSame) {
  const testutil::ScratchDir scratch("derrape-autopilot-run");
  const fs::path& dir = scratch.Path();
  const fs::path report = dir / "report.json", replay = dir / "replay.json";
  const fs::path input = dir / "input.json";
  Options o;
  ASSERT_FALSE(Parse({"--headless", "--autopilot", "--scene", "Pista1", "--store", "memory",
                      "--frames", "20000", "--until-scene", "Menu", "--report", report.string(),
                      "--watch", "EstadoJuego", "--record", input.string()},
                     o));
  ASSERT_EQ(RunHeadless(o), 0);
  const Json r = ReadJson(report);
  EXPECT_EQ(r["scene"], "Menu");
  EXPECT_EQ(r["scenesLoaded"], Json::array({"Pista1", "Inicio", "Menu"}));
  // Stopped on the frame the menu came, long before the limit.
  EXPECT_LT(r["frames"].get<int>(), 20000);
  EXPECT_EQ(r["store"]["Nivel0"], 1);

  Options again;
  ASSERT_FALSE(Parse(
      {"--headless", "--scene", "Pista1", "--store", "memory", "--frames", "20000", "--until-scene",
       "Menu", "--report", replay.string(), "--watch", "EstadoJuego", "--input", input.string()},
      again));
  ASSERT_EQ(RunHeadless(again), 0);
  const Json p = ReadJson(replay);
  EXPECT_EQ(p["frames"], r["frames"]);
  EXPECT_EQ(p["store"], r["store"]);
  EXPECT_EQ(p["watch"], r["watch"]);
}

}  // namespace
