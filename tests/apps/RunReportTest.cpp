// What a headless run reports, through the game's own loop and command line: the trace of the
// watched objects, the log of a long race (collapsed, warnings kept, the ring's end), the log
// level, and the report's rotation, application state and sounds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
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
using derrape::testutil::ScratchDir;
namespace fs = std::filesystem;

namespace {

fs::path WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream(path) << text;
  return path;
}

std::vector<Json> ReadJsonLines(const fs::path& file) {
  std::ifstream in(file);
  std::vector<Json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
  return lines;
}

// Runs `args` as the command line of a headless run; the exit code.
int RunGame(std::vector<std::string> args) {
  args.insert(args.begin(), "--headless");
  Options o;
  if (auto code = Parse(std::move(args), o)) return 100 + *code;
  return RunHeadless(o);
}

// A bindings file with one entry the game refuses: a warning written before the scene starts.
constexpr const char* kBadBindings = R"({"axes": [{"axis": "Turbo", "positive": ["NoSuchKey"]}]})";
constexpr const char* kBindingsWarning = "unknown key \"NoSuchKey\"";

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

TEST(Trace, WritesTheWatchedObjectsEveryKFrames) {
  struct Case {
    int frames;
    int every;
    std::vector<int> traced;
  };
  const Case cases[] = {
      {10, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {10, 3, {3, 6, 9}},
      {4, 5, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.frames << " frames, every " << c.every);
    const ScratchDir scratch("derrape-run-report");
    const fs::path& dir = scratch.Path();
    const fs::path push = WriteFile(dir / "push.json", R"([{"frame": 0, "axis": "Horizontal",
                                                             "value": 1}])");
    const std::vector<std::string> args{"--scene",       "Sandbox",
                                        "--store",       "memory",
                                        "--dt",          "0.02",
                                        "--frames",      std::to_string(c.frames),
                                        "--input",       push.string(),
                                        "--watch",       "Caja",
                                        "--watch",       "NoHay",
                                        "--trace",       (dir / "trace.jsonl").string(),
                                        "--trace-every", std::to_string(c.every),
                                        "--report",      (dir / "report.json").string()};
    ASSERT_EQ(RunGame(args), 0);
    const std::vector<Json> lines = ReadJsonLines(dir / "trace.jsonl");
    ASSERT_EQ(lines.size(), c.traced.size());
    double lastX = -1e9;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const Json& line = lines[i];
      EXPECT_EQ(line["frame"], c.traced[i]);
      EXPECT_NEAR(line["gameTime"].get<double>(), 0.02 * c.traced[i], 1e-6);
      EXPECT_EQ(line["scene"], "Sandbox");
      EXPECT_EQ(line["watch"]["NoHay"], Json({{"found", false}}));
      const Json& caja = line["watch"]["Caja"];
      ASSERT_EQ(caja["found"], true);
      // The box is pushed right: each traced frame shows it further on.
      const double x = caja["position"][0].get<double>();
      EXPECT_GT(x, lastX) << "frame " << c.traced[i];
      lastX = x;
      EXPECT_TRUE(caja.contains("quaternion"));
    }
    // A trace of the last frame holds what the report says at the end.
    if (!lines.empty() && c.traced.back() == c.frames) {
      EXPECT_EQ(lines.back()["watch"], ReadJson(dir / "report.json")["watch"]);
    }
  }
}

TEST(Trace, AMissingFolderStopsTheRunBeforeItStarts) {
  const ScratchDir scratch("derrape-run-report");
  const fs::path& dir = scratch.Path();
  const fs::path trace = dir / "nope" / "trace.jsonl";
  ::testing::internal::CaptureStderr();
  const int code =
      RunGame({"--scene", "Sandbox", "--store", "memory", "--frames", "5", "--watch", "Caja",
               "--trace", trace.string(), "--report", (dir / "report.json").string()});
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 2);
  EXPECT_NE(said.find("--trace " + trace.string()), std::string::npos) << said;
  EXPECT_NE(said.find("\"" + (dir / "nope").string() + "\" does not exist"), std::string::npos)
      << said;
  EXPECT_FALSE(fs::exists(dir / "report.json"));  // Nothing ran.
  EXPECT_FALSE(fs::exists(dir / "nope"));         // The folder is not made either.

  for (std::vector<std::string> bad : {std::vector<std::string>{"--trace-every", "0"},
                                       std::vector<std::string>{"--log-level", "verbose"}}) {
    Options o;
    ::testing::internal::CaptureStderr();
    const auto refused = Parse(bad, o);
    ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(refused) << bad[0];
    EXPECT_NE(*refused, 0) << bad[0];
  }
}

// Level 21 raced to its end by the autopilot: the car says "Acelerar" on more steps than the old
// log kept lines (10,000), which lost the end of the race and anything written there.
TEST(RunLog, ALongRaceCollapsesTheCarsLinesAndKeepsItsWarnings) {
  struct Case {
    const char* level;
    bool keepsDebug;
  };
  for (const Case& c : {Case{"debug", true}, Case{"info", false}}) {
    SCOPED_TRACE(c.level);
    const ScratchDir scratch("derrape-run-report");
    const fs::path& dir = scratch.Path();
    const fs::path bindings = WriteFile(dir / "bindings.json", kBadBindings);
    ::testing::internal::CaptureStderr();
    ASSERT_EQ(RunGame({"--autopilot", "--scene", "Pista21", "--store", "memory", "--frames",
                       "36000", "--until-scene", "Menu", "--bindings", bindings.string(),
                       "--log-level", c.level, "--report", (dir / "report.json").string()}),
              0);
    const std::string echoed = ::testing::internal::GetCapturedStderr();
    const Json r = ReadJson(dir / "report.json");
    ASSERT_EQ(r["scene"], "Menu");
    const std::uint64_t acelerar = r["logWritten"]["debug"].get<std::uint64_t>();
    EXPECT_GT(acelerar, 10000u);
    EXPECT_EQ(r["logLevel"], c.level);
    const Json& log = r["log"];
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log[0].get<std::string>().find(kBindingsWarning), std::string::npos) << log[0];
    ASSERT_EQ(r["logWarnings"].size(), 1u);
    EXPECT_TRUE(StartsWith(r["logWarnings"][0], "warning: "));
    EXPECT_NE(echoed.find(std::string("warning: ")), std::string::npos) << echoed;
    // The autopilot holds the throttle all race: a line or so, each counting its steps.
    std::uint64_t counted = 0;
    std::size_t lines = 0;
    for (const Json& line : log) {
      const std::string text = line.get<std::string>();
      if (!StartsWith(text, "Acelerar")) continue;
      ++lines;
      counted +=
          text == "Acelerar" ? 1 : std::stoull(text.substr(std::string("Acelerar x ").size()));
    }
    if (c.keepsDebug) {
      EXPECT_EQ(counted, acelerar);
      EXPECT_GE(lines, 1u);
      EXPECT_LE(lines, 3u);
      EXPECT_NE(echoed.find("debug: Acelerar x "), std::string::npos);
    } else {
      EXPECT_EQ(lines, 0u);
      EXPECT_EQ(echoed.find("Acelerar"), std::string::npos);
    }
    EXPECT_EQ(r["logDropped"], 0);
  }
}

// Throttle and brake swapped every step write a new line each step: more than the ring holds.
TEST(RunLog, TheRingKeepsTheEndOfALongRunTheWarningsAndCountsWhatItDropped) {
  const ScratchDir scratch("derrape-run-report");
  const fs::path& dir = scratch.Path();
  Json script = Json::array();
  const int first = 250;  // After the sandbox's countdown (4 s of 0.02 s frames).
  const int frames = 2600;
  for (int f = first; f < frames; ++f) {
    const bool accelerate = f % 2 == 0;
    script.push_back({{"frame", f}, {"axis", "Accelerate"}, {"value", accelerate ? -1 : 0}});
    script.push_back({{"frame", f}, {"button", "Brake/Reverse"}, {"down", !accelerate}});
  }
  const fs::path input = WriteFile(dir / "input.json", script.dump());
  const fs::path bindings = WriteFile(dir / "bindings.json", kBadBindings);
  ASSERT_EQ(RunGame({"--scene", "Sandbox", "--store", "memory", "--dt", "0.02", "--frames",
                     std::to_string(frames), "--input", input.string(), "--bindings",
                     bindings.string(), "--report", (dir / "report.json").string()}),
            0);
  const Json r = ReadJson(dir / "report.json");
  const std::uint64_t pedals = r["logWritten"]["debug"].get<std::uint64_t>();
  const std::uint64_t kept = 2000;  // The ring's size.
  ASSERT_GT(pedals, kept);
  EXPECT_EQ(r["logDropped"].get<std::uint64_t>(), pedals - kept);
  const Json& log = r["log"];
  const std::size_t warnings = r["logWarnings"].size();
  ASSERT_GE(warnings, 1u);
  EXPECT_EQ(log.size(), kept + warnings);
  // The warnings written as the run began are still first; the ring ends with the last step.
  EXPECT_NE(log[0].get<std::string>().find(kBindingsWarning), std::string::npos) << log[0];
  for (std::size_t i = 0; i < warnings; ++i)
    EXPECT_EQ("warning: " + log[i].get<std::string>(), r["logWarnings"][i]);
  EXPECT_EQ(log.back(), "Frenando");  // The last scripted frame brakes.
  for (std::size_t i = warnings + 1; i < log.size(); ++i)
    EXPECT_NE(log[i], log[i - 1]) << "the pedals alternate, line " << i;
}

TEST(RunReport, ShowsTheCameraTiltThePausedAppAndTheSoundsInOrder) {
  const ScratchDir scratch("derrape-run-report");
  const fs::path& dir = scratch.Path();
  // Level 1: "C" tilts the camera during the countdown, Escape pauses once the race runs.
  const fs::path input = WriteFile(dir / "input.json", R"([
    {"frame": 10, "key": "C", "down": true}, {"frame": 12, "key": "C", "down": false},
    {"frame": 300, "key": "Escape", "down": true}, {"frame": 302, "key": "Escape", "down": false}
  ])");
  ASSERT_EQ(
      RunGame({"--scene", "Pista1", "--store", "memory", "--frames", "330", "--input",
               input.string(), "--watch", "Camara", "--report", (dir / "race.json").string()}),
      0);
  const Json race = ReadJson(dir / "race.json");
  const Json& camara = race["watch"]["Camara"];
  ASSERT_EQ(camara["found"], true);
  // The tilted view leans about x; rotationZ alone cannot tell it from the top-down one.
  EXPECT_NEAR(camara["euler"][0].get<double>(), -50, 0.01);
  EXPECT_NEAR(camara["rotationZ"].get<double>(), 0, 0.01);
  EXPECT_NEAR(camara["quaternion"]["x"].get<double>(), -0.4226183, 1e-5);
  const Json& app = race["app"];
  EXPECT_EQ(app["cursorVisible"], true);               // The pause shows the cursor...
  EXPECT_EQ(app["selected"], "Interfaz/BotonResume");  // ...and selects "Resume".
  EXPECT_EQ(app["fullScreen"], false);
  EXPECT_EQ(app["targetFrameRate"], 60);
  EXPECT_EQ(app["urlsOpened"], Json::array());

  // The sandbox's car has the sound on: the engine and the countdown's beeps, then "go".
  ASSERT_EQ(RunGame({"--scene", "Sandbox", "--store", "memory", "--frames", "300", "--input",
                     std::string(DERRAPE_SOURCE_DIR) + "/content/demo/sandbox_drive.json",
                     "--report", (dir / "sandbox.json").string()}),
            0);
  const Json sounds = ReadJson(dir / "sandbox.json")["sounds"];
  std::vector<std::string> clips;
  std::uint64_t lastFrame = 0;
  for (const Json& s : sounds["started"]) {
    EXPECT_EQ(s["path"], "Coche");
    EXPECT_GE(s["frame"].get<std::uint64_t>(), lastFrame);
    lastFrame = s["frame"].get<std::uint64_t>();
    clips.push_back(s["clip"]);
  }
  ASSERT_GE(clips.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(clips.begin(), clips.begin() + 5),
            (std::vector<std::string>{"motor", "cuenta", "cuenta", "cuenta", "go"}));
  EXPECT_EQ(sounds["total"], clips.size());
  // One beep a second: the countdown's starts are 60 frames apart, give or take a frame.
  const Json& started = sounds["started"];
  for (int i = 2; i <= 4; ++i) {
    const auto gap = started[i]["frame"].get<int>() - started[i - 1]["frame"].get<int>();
    EXPECT_NEAR(gap, 60, 1) << i;
  }
}
