// The controls screen in a headless scripted run, keys only: from the title to the options'
// controls, Turbo gets the key Q; the players' bindings file holds it, and the next start of
// the game reads it back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "apps/derrape/GameApp.h"
#include "apps/derrape/Options.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "tests/apps/AppArgs.h"
#include "tests/support/ScratchDir.h"

using namespace derrape;
using derrape::testing::Parse;
using derrape::testing::ReadJson;
namespace fs = std::filesystem;

namespace {

// Each key down for one frame, `wait` frames apart.
Json Keys(const std::vector<std::pair<const char*, int>>& keys, int& frame) {
  Json events = Json::array();
  for (const auto& [key, wait] : keys) {
    events.push_back({{"frame", frame}, {"key", key}, {"down", true}});
    events.push_back({{"frame", frame + 1}, {"key", key}, {"down", false}});
    frame += wait;
  }
  return events;
}

TEST(ControlsRun, ARebindInAScriptedRunIsSavedAndReadAtTheNextStart) {
  const testutil::ScratchDir scratch("derrape-controls-run");
  const fs::path script = scratch.Path() / "input.json";
  const fs::path report = scratch.Path() / "report.json";
  const fs::path file = scratch.Path() / "derrape" / "bindings.json";
  int frames = 5;
  std::ofstream(script) << Keys({{"Return", 150},  // The title, skipped; the menu fades in.
                                 {"Down", 8},
                                 {"Down", 8},
                                 {"Down", 8},
                                 {"Return", 40},  // OPTIONS
                                 {"Down", 8},
                                 {"Down", 8},
                                 {"Down", 8},
                                 {"Down", 8},
                                 {"Return", 40},  // CONTROLS
                                 {"Down", 8},
                                 {"Down", 8},
                                 {"Down", 8},
                                 {"Down", 8},
                                 {"Return", 8},  // Turbo
                                 {"Q", 20}},
                                frames)
                               .dump();
  ::setenv("XDG_DATA_HOME", scratch.Path().c_str(), 1);
  Options o;
  ASSERT_FALSE(Parse({"--headless", "--store", "memory", "--frames", std::to_string(frames),
                      "--input", script.string(), "--report", report.string()},
                     o));
  const int code = RunHeadless(o);
  Options next;
  next.headless = true;
  next.store = "memory";
  auto world = MakeWorld(next);
  ::unsetenv("XDG_DATA_HOME");
  ASSERT_EQ(code, 0);
  const Json r = ReadJson(report);
  EXPECT_EQ(r["scene"], "Menu");
  EXPECT_EQ(r["app"]["selected"], "Interfaz/ControlFila4");
  EXPECT_EQ(r["logWarnings"], Json::array());

  ASSERT_TRUE(fs::exists(file));
  const Json saved = ReadJson(file);
  bool turbo = false;
  for (const Json& b : saved["buttons"])
    if (b["button"] == "Turbo") turbo = b["keys"] == Json::array({"Q"});
  EXPECT_TRUE(turbo) << saved.dump();

  Input& in = world->GetInput();
  EXPECT_EQ(in.PlayersBindingsFile(), file);
  in.PressKey("Space");
  world->RunFrame(0.02f);
  EXPECT_FALSE(in.Button("Turbo"));
  in.ReleaseKey("Space");
  in.PressKey("Q");
  world->RunFrame(0.02f);
  EXPECT_TRUE(in.Button("Turbo"));
  EXPECT_EQ(in.Axis("Turbo"), 1.0f);
}

}  // namespace
