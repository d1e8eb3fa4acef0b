#include "apps/derrape/Options.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SoundStarts.h"

namespace derrape {

namespace {

// CLI11's ranges let "nan" through (every comparison with it is false), and "inf" only fails
// them by luck: a number of seconds must be a real one.
CLI::Validator Finite() {
  return CLI::Validator(
      [](std::string& text) {
        char* end = nullptr;
        const double v = std::strtod(text.c_str(), &end);
        // An empty string accepts the value. Text that is no number leaves `end` at its start and
        // passes here: the conversion and the Range check on the same option turn it down. "nan"
        // and "inf" do parse, so they get the message below, as does "1e999", which overflows to
        // infinity.
        if (end == text.c_str() || std::isfinite(v)) return std::string();
        return "must be a finite number, not " + text;
      },
      "FINITE");
}

// HOST:PORT (or HOST: the room service's own port), the port from 1 to 65535.
CLI::Validator ServerAddress() {
  return CLI::Validator(
      [](std::string& text) {
        const auto colon = text.rfind(':');
        if (text.empty() || colon == 0) return "must be HOST:PORT, not " + text;
        if (colon == std::string::npos) return std::string();
        const std::string port = text.substr(colon + 1);
        const bool digits = !port.empty() && port.size() <= 5 &&
                            port.find_first_not_of("0123456789") == std::string::npos;
        if (!digits || std::stoi(port) < 1 || std::stoi(port) > 65535)
          return "must be HOST:PORT with a port from 1 to 65535, not " + text;
        return std::string();
      },
      "");
}

}  // namespace

std::optional<int> ParseOptions(int argc, char** argv, Options& out) {
  CLI::App app{"Derrape: a top-down racing game", "derrape"};
  app.set_version_flag("--version", std::string("derrape 0.1.0"));
  app.add_flag("--headless", out.headless, "Run the real loop with no window and no sound device");
  app.add_flag("--demo", out.demo, "Run the richest scene for a while and write a few screenshots");
  app.add_flag("--mute", out.mute, "No sound");
  app.add_option("--scene", out.scene, "Scene to start in (default: the first scene)");
  app.add_option("--frames", out.frames, "Frames to run (a window closes after them)")
      ->check(CLI::Range(0, 10'000'000));
  app.add_option("--dt", out.dt, "Headless: seconds per frame")
      ->check(Finite())
      ->check(CLI::Range(0.0001, 1.0));
  app.add_option("--step", out.step, "Seconds of one physics step")
      ->check(Finite())
      ->check(CLI::Range(0.001, 0.1));
  app.add_option("--input", out.input, "Input script: a JSON list of timed events")
      ->check(CLI::ExistingFile);
  app.add_option("--record", out.record, "Write the run's input in the --input format");
  app.add_option("--store", out.store, "Progress store: memory, or a file path");
  app.add_option("--report", out.report, "Write a JSON report of the run at exit (see below)");
  app.add_option("--watch", out.watch, "Object (name or path) whose state goes into the report")
      ->take_all();
  app.add_option("--platform", out.platform, "Platform to behave as")
      ->check(CLI::IsMember({"desktop", "android", "ios"}));
  app.add_option("--content", out.content, "Content folder")->check(CLI::ExistingDirectory);
  app.add_option("--bindings", out.bindings, "Input bindings file")->check(CLI::ExistingFile);
  app.add_option("--screenshot", out.screenshot,
                 "Write the last frame (or every K) as PNG; with --demo: the pictures' folder");
  app.add_option("--screenshot-every", out.screenshotEvery, "With --screenshot: every K frames")
      ->check(CLI::Range(0, 1'000'000));
  app.add_option("--width", out.width, "Headless: screen width in pixels")
      ->check(CLI::Range(64, 8192));
  app.add_option("--height", out.height, "Headless: screen height in pixels")
      ->check(CLI::Range(64, 8192));
  app.add_option("--car", out.car, "Car index to race with")->check(CLI::Range(0, 63));
  app.add_option("--menu-screen", out.menuScreen,
                 "The menu screen to open when the menu is entered (screenshots of each screen)")
      ->check(CLI::Range(0, 99));
  app.add_flag("--autopilot", out.autopilot,
               "The autopilot drives the player's car round the racing line");
  app.add_option("--until-scene", out.untilScene,
                 "Headless: stop when this scene has been loaded (within --frames)");
  app.add_option("--log-level", out.logLevel,
                 "Log lines kept (default debug: all) and, when given, echoed to stderr: this "
                 "level and above")
      ->check(CLI::IsMember({"debug", "info", "warning", "error"}));
  app.add_option("--trace", out.trace,
                 "Write the --watch objects' state as JSON lines every --trace-every frames "
                 "(the folder must exist)");
  app.add_option("--trace-every", out.traceEvery, "With --trace: every K frames (default 1)")
      ->check(CLI::Range(1, 1'000'000));
  app.add_option("--server", out.server,
                 "Room service for online races (default: this machine's, hosted by the first "
                 "game on 127.0.0.1:7350)")
      ->type_name("HOST:PORT")
      ->check(ServerAddress());
  app.add_option("--room-port", out.roomPort,
                 "Without --server: the port of this machine's room service, which the first "
                 "game hosts on 127.0.0.1 and the others find there (default 7350)")
      ->check(CLI::Range(1, 65535));
  app.add_flag("--realtime", out.realtime,
               "Headless: run no faster than --dt seconds of the clock a frame, so a script's "
               "frames keep pace with other games met over the room service");
  app.footer(
      "The report: frames, steps, gameTime, scenesLoaded, scene, store, quit;\n"
      "  log (kept lines, a repeat as \"Acelerar x 1402\"), logWarnings (\"warning: ...\"),\n"
      "  logLevel, logWritten (lines per level), logDropped (debug and info lines past the last " +
      std::to_string(Log::kRecentKept) +
      "),\n  logWarningsDropped (warnings and errors past the first " +
      std::to_string(Log::kSeriousKept) +
      ");\n"
      "  app: cursorVisible, cursorLocked, fullScreen, targetFrameRate, screen, urlsOpened,\n"
      "  selected (the selected UI element's path);\n"
      "  sounds: total and started (the last " +
      std::to_string(SoundStarts::kKept) +
      ": frame, gameTime, path, clip);\n"
      "  watch: per --watch object its position, quaternion, euler, rotationZ, scale, active\n"
      "  flag and every field of each component. A --trace line: frame, gameTime, scene, watch.");
  try {
    app.parse(argc, argv);
    out.framesGiven = app.count("--frames") > 0;
    out.logLevelGiven = app.count("--log-level") > 0;
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  }
  return std::nullopt;
}

}  // namespace derrape
