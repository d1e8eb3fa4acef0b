// A football match from the command line: both players driven by the input script of
// content/demo, headless, from the kick-off to the time-up, through "Fin2Players" and back to
// the menu, with the result texts set from the score and no match result stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "apps/derrape/GameApp.h"
#include "apps/derrape/Options.h"
#include "engine/core/Fields.h"
#include "tests/apps/AppArgs.h"
#include "tests/support/ScratchDir.h"

using namespace derrape;
using derrape::testing::Campos;
using derrape::testing::Parse;
using derrape::testing::ReadJson;
namespace fs = std::filesystem;

namespace {

TEST(FutbolRun, AScriptedMatchRunsToTimeUpThroughTheResultSceneAndBackToTheMenu) {
  const testutil::ScratchDir scratch("derrape-futbol-run");
  const fs::path report = scratch.Path() / "report.json";
  Options o;
  ASSERT_FALSE(Parse(
      {"--headless", "--mute", "--scene", "Futbol", "--store", "memory", "--input",
       std::string(DERRAPE_SOURCE_DIR) + "/content/demo/futbol_partido.json", "--frames", "20000",
       "--until-scene", "Menu", "--report", report.string(), "--watch", "EstadoJuego"},
      o));
  ASSERT_EQ(RunHeadless(o), 0);
  const Json r = ReadJson(report);
  EXPECT_EQ(r["scenesLoaded"], Json::array({"Futbol", "Fin2Players", "Menu"}));
  EXPECT_EQ(r["scene"], "Menu");
  // 90 seconds of play and a countdown per kick-off, at 60 frames a second, and the way back.
  EXPECT_GT(r["frames"].get<int>(), 90 * 60);
  EXPECT_LT(r["frames"].get<int>(), 20000);
  EXPECT_TRUE(r["logWarnings"].empty()) << r["logWarnings"].dump();
  const Json& e = Campos(r, "EstadoJuego", "EstadoJuego");
  const int uno = e["golesp1"].get<int>();
  const int dos = e["golesp2"].get<int>();
  EXPECT_GT(uno + dos, 0) << "the script scores no goal";
  EXPECT_EQ(e["mensaje1"], "GAME FINISHED!");
  EXPECT_EQ(e["mensaje2"], uno > dos   ? "PLAYER 1 WINS!"
                           : dos > uno ? "PLAYER 2 WINS!"
                                       : "THE GAME ENDED IN A TIE");
  EXPECT_EQ(e["escena2"], "Menu");
  EXPECT_EQ(e["estadoInicial"], 11);
  for (int m = 0; m < 12; ++m) EXPECT_EQ(r["store"]["DosPlayers" + std::to_string(m)], 0) << m;
}

}  // namespace
