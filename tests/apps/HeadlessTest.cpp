#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "apps/derrape/GameApp.h"
#include "engine/content/Report.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "tests/support/ScratchDir.h"

using namespace derrape;
namespace fs = std::filesystem;

namespace {

// A scripted Sandbox session: push right, then up while turning the box into a wall.
const char* kScript = R"([
  {"frame": 0, "axis": "Horizontal", "value": 1},
  {"frame": 40, "axis": "Accelerate", "value": -1},
  {"frame": 70, "axis": "Horizontal", "value": -0.5},
  {"frame": 90, "key": "Space", "down": true},
  {"frame": 95, "key": "Space", "down": false},
  {"frame": 120, "axis": "Accelerate", "value": 0}
])";

struct SandboxRun {
  Json report;
  std::string recording;
};

SandboxRun RunSandbox(const std::string& scriptText, int frames, float dt) {
  const testutil::ScratchDir scratch("derrape-headless");
  const fs::path& dir = scratch.Path();
  const fs::path script = dir / "input.json";
  std::ofstream(script) << scriptText;
  Options options;
  options.headless = true;
  options.store = "memory";
  options.scene = "Sandbox";
  options.input = script.string();
  options.record = (dir / "unused.json").string();
  auto world = MakeWorld(options);
  world->LoadSceneNow("Sandbox");
  for (int i = 0; i < frames; ++i) world->RunFrame(dt);
  return {RunReport(*world, {"Caja", "Zonas/Zona1", "Zonas/Zona2", "Camara", "Coche"}),
          world->GetInput().RecordedScript()};
}

}  // namespace

TEST(Headless, SameInputAndFrameTimesGiveTheSameReportBitForBit) {
  const SandboxRun a = RunSandbox(kScript, 200, 1.0f / 60);
  const SandboxRun b = RunSandbox(kScript, 200, 1.0f / 60);
  EXPECT_EQ(a.report.dump(), b.report.dump());
  // The box really moved, so the comparison means something.
  const Json& pos = a.report["watch"]["Caja"]["position"];
  EXPECT_GT(pos[0].get<double>(), -8.0);
  EXPECT_EQ(a.report["frames"], 200);
}

TEST(Headless, ARecordedRunReplaysExactly) {
  const SandboxRun first = RunSandbox(kScript, 200, 1.0f / 60);
  const SandboxRun replay = RunSandbox(first.recording, 200, 1.0f / 60);
  EXPECT_EQ(first.report["watch"].dump(), replay.report["watch"].dump());
  EXPECT_EQ(first.recording, replay.recording);
}

TEST(Headless, TheBoxPushedIntoAZoneIsCounted) {
  // Straight right from x = -9 crosses Zona1 at x = -6.
  const SandboxRun r =
      RunSandbox(R"([{"frame": 0, "axis": "Horizontal", "value": 1}])", 120, 0.02f);
  const Json& zona1 = r.report["watch"]["Zonas/Zona1"];
  ASSERT_TRUE(zona1["found"].get<bool>());
  const Json& fields = zona1["components"][1]["fields"];
  EXPECT_EQ(fields["entered"], 1);
  EXPECT_EQ(fields["last"], "Caja");
}

TEST(Headless, TheSandboxCarDrivesDriftsAndFiresItsTurbo) {
  std::ifstream in(std::string(DERRAPE_SOURCE_DIR) + "/content/demo/sandbox_drive.json");
  std::ostringstream script;
  script << in.rdbuf();
  ASSERT_FALSE(script.str().empty());
  // The countdown releases the car after 4 s; the sandbox's car 4 (nitro rating 10) charges 25 a
  // second, so the turbo is ready 7 s in. Frame 645 is just after the scripted turbo press.
  for (int frames : {645, 900}) {
    const SandboxRun r = RunSandbox(script.str(), frames, 1.0f / 60);
    const Json& coche = r.report["watch"]["Coche"];
    ASSERT_TRUE(coche["found"].get<bool>());
    EXPECT_EQ(coche["tag"], "Player");
    Json car;
    for (const Json& c : coche["components"]) {
      if (c["type"] == "Car2DController") car = c["fields"];
    }
    ASSERT_FALSE(car.is_null());
    EXPECT_GT(car["puntosDrift"].get<double>(), 10.0) << frames;  // Drifts judged and scored.
    EXPECT_EQ(car["VelocidadMaximaGuardada"], 8.0)
        << frames;  // Speed rating 10, kept by the turbo.
    if (frames == 645) {
      EXPECT_EQ(car["TurboActivado"], true);
      EXPECT_GT(car["velocidad"].get<double>(), 12.0);
    }
    const Json& pos = coche["position"];
    EXPECT_GT(std::abs(pos[0].get<double>() + 4) + std::abs(pos[1].get<double>() + 5), 1.0);
  }
}
