#pragma once
// The command line of the game.
#include <optional>
#include <string>
#include <vector>

namespace derrape {

struct Options {
  bool headless = false;
  bool demo = false;
  bool mute = false;
  std::string scene;               // Empty: the game's first scene.
  int frames = 600;                // Headless: frames to run.
  bool framesGiven = false;        // --frames was on the command line (a window stops after them).
  float dt = 1.0f / 60.0f;         // Headless: seconds per frame.
  float step = 0.02f;              // Seconds of one physics step.
  std::string input;               // Input script to play.
  std::string record;              // Where to write the run's input.
  std::string store;               // "memory", a path, or empty for the default file.
  std::string report;              // Where to write the run report.
  std::vector<std::string> watch;  // Objects whose state goes into the report.
  std::string platform = "desktop";
  std::string content;     // Content folder; empty: the one built in.
  std::string bindings;    // Input bindings file; empty: the default search.
  std::string screenshot;  // PNG path (with --frames); the demo: the folder for its pictures.
  int screenshotEvery = 0;
  int width = 1280;  // Headless: the screen's size in pixels (screenshots, the pointer).
  int height = 720;
  int car = -1;                    // Car index to race with; -1 keeps the game state's.
  int menuScreen = -1;             // The menu screen to open on entry; -1: as the game says.
  bool autopilot = false;          // The autopilot drives the player's car.
  std::string untilScene;          // Headless: stop once this scene is the current one.
  std::string logLevel = "debug";  // What the log keeps (and echoes, when given).
  bool logLevelGiven = false;      // --log-level was on the command line: echo to stderr.
  std::string trace;               // Where the watched objects' state goes every K frames.
  int traceEvery = 1;
  std::string server;     // Room service "HOST:PORT"; empty: the one on this machine.
  int roomPort = 7350;    // The port of this machine's own room service (no --server).
  bool realtime = false;  // Headless: each frame takes at least --dt seconds of the clock.
};

// Parses the command line. Returns an exit code when the program should stop at once (help,
// version, bad options), after printing what it has to say.
std::optional<int> ParseOptions(int argc, char** argv, Options& out);

}  // namespace derrape
