// The career from the command line, as a player with one kind of input only would go through
// it: each script of content/demo (keys only, a pad only, touches only) leaves the title, opens
// the Rookie series, level 1, picks a car and starts; the autopilot races it; the run stops
// a few frames into the menu the race returns to, at its return screen with level 1 stored
// and level 2 open.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "apps/derrape/GameApp.h"
#include "apps/derrape/Options.h"
#include "engine/core/Fields.h"
#include "engine/input/InputScript.h"
#include "tests/apps/AppArgs.h"
#include "tests/support/ScratchDir.h"

using namespace derrape;
using derrape::testing::Campos;
using derrape::testing::Parse;
using derrape::testing::ReadJson;
namespace fs = std::filesystem;

namespace {

TEST(CareerRun, UntilOptionsCountTheLoadsAndTheFramesAfter) {
  Options plain;
  ASSERT_FALSE(Parse({"--headless", "--until-scene", "Menu"}, plain));
  EXPECT_EQ(plain.untilLoads, 1);
  EXPECT_EQ(plain.untilExtra, 0);
  Options o;
  ASSERT_FALSE(Parse(
      {"--headless", "--until-scene", "Menu", "--until-loads", "2", "--until-extra", "3"}, o));
  EXPECT_EQ(o.untilLoads, 2);
  EXPECT_EQ(o.untilExtra, 3);
  Options bad;
  EXPECT_TRUE(Parse({"--headless", "--until-loads", "0"}, bad).has_value());
}

TEST(CareerRun, EachKindOfInputAloneTakesTheTitleThroughLevelOneAndBackToTheMenu) {
  using Kind = InputEvent::Kind;
  struct Case {
    const char* script;
    std::set<Kind> kinds;  // The only events the script may hold.
  };
  const Case cases[] = {
      {"carrera_teclas.json", {Kind::kKey}},
      {"carrera_mando.json", {Kind::kPadButton, Kind::kPadAxis}},
      {"carrera_toques.json", {Kind::kTouch}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const std::string script = std::string(DERRAPE_SOURCE_DIR) + "/content/demo/" + c.script;
    std::ifstream in(script);
    std::stringstream text;
    text << in.rdbuf();
    const InputScriptParse parsed = ParseInputScript(text.str(), script);
    ASSERT_TRUE(parsed.Ok()) << parsed.error;
    ASSERT_FALSE(parsed.events.empty());
    for (const InputEvent& e : parsed.events) EXPECT_TRUE(c.kinds.count(e.kind)) << e.name;

    const testutil::ScratchDir scratch("derrape-career-run");
    const fs::path report = scratch.Path() / "report.json";
    Options o;
    ASSERT_FALSE(
        Parse({"--headless", "--mute",        "--autopilot", "--store",       "memory",
               "--input",    script,          "--frames",    "20000",         "--until-scene",
               "Menu",       "--until-loads", "2",           "--until-extra", "2",
               "--report",   report.string(), "--watch",     "EstadoJuego",   "Camara"},
              o));
    ASSERT_EQ(RunHeadless(o), 0);
    const Json r = ReadJson(report);
    EXPECT_EQ(r["scenesLoaded"],
              Json::array({"Portada", "Menu", "Inicio", "Pista1", "Inicio", "Menu"}));
    EXPECT_EQ(r["scene"], "Menu");
    EXPECT_LT(r["frames"].get<int>(), 20000);
    EXPECT_TRUE(r["logWarnings"].empty()) << r["logWarnings"].dump();
    EXPECT_EQ(r["store"]["Nivel0"], 1);
    EXPECT_EQ(Campos(r, "Camara", "UIManager")["estadoActual"], 6);
    const Json& e = Campos(r, "EstadoJuego", "EstadoJuego");
    EXPECT_EQ(e["completados"][0], true);
    EXPECT_EQ(e["bloqueados"][1], false);
    EXPECT_EQ(e["bloqueados"][2], true);
    EXPECT_EQ(e["cocheSeleccionado"], 0);  // The scripts step back to the last car and on again.
  }
}

}  // namespace
