#include "apps/derrape/GameApp.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <thread>

#include "apps/derrape/Demo.h"
#include "apps/derrape/GameAudio.h"
#include "apps/derrape/OffscreenView.h"
#include "apps/derrape/RunOutputs.h"
#include "apps/derrape/Screenshots.h"
#include "apps/derrape/StoreNotice.h"
#include "apps/derrape/Trace.h"
#include "apps/derrape/sandbox/InputPusher.h"
#include "engine/content/Report.h"
#include "engine/core/JsonText.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/DrawingLayersFile.h"
#include "engine/setup/EngineWorld.h"
#include "engine/store/StoreFactory.h"
#include "game/GameTypes.h"
#include "game/car/Autopilot.h"
#include "game/level/CarreraOnlineEscena.h"
#include "game/level/GameStateImport.h"
#include "game/level/LevelScene.h"
#include "game/level/MenuEscena.h"
#include "game/level/PortadaEscena.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

namespace {

// Replaces what the file held. Failures are thrown, so FinishRun can turn a bad report and a bad
// recording into the same exit code.
void WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error(path + ": cannot be written");
  out << text;
  if (!out) throw std::runtime_error(path + ": write failed");
}

void WriteJson(const std::string& path, const Json& j) { WriteText(path, j.dump(2) + "\n"); }

// --until-scene is the current scene and has been loaded --until-loads times.
bool ReachedUntilScene(const World& world, const Options& options) {
  if (options.untilScene.empty() || world.CurrentScene() != options.untilScene) return false;
  const auto& loaded = world.ScenesLoaded();
  return std::count(loaded.begin(), loaded.end(), options.untilScene) >= options.untilLoads;
}

// The players' own file in the data folder (it may not exist yet); empty with no data folder.
std::string PlayersBindingsFile() {
  std::string dir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    dir = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    dir = std::string(home) + "/.local/share";
  }
  return dir.empty() ? std::string() : dir + "/derrape/bindings.json";
}

// --bindings names one file; otherwise the players' own file, if there is one.
std::vector<std::string> BindingsFiles(const Options& options, const std::string& players) {
  if (!options.bindings.empty()) return {options.bindings};
  std::error_code ec;
  return !players.empty() && std::filesystem::exists(players, ec)
             ? std::vector<std::string>{players}
             : std::vector<std::string>{};
}

// Renames a damaged file to PATH.damaged (replacing an older one); what was done, to add to the
// message.
std::string MoveAside(const std::string& file) {
  // The new name is in the same folder, so this is a plain rename. A failure becomes part of the
  // message and does not stop the start.
  const std::string aside = file + ".damaged";
  std::error_code ec;
  std::filesystem::rename(file, aside, ec);
  if (ec) return "; it could not be moved aside (" + ec.message() + ")";
  return "; moved aside to " + aside + ", the shipped bindings are used";
}

}  // namespace

// Returns an empty text on success and also for a negative number, which leaves the scene's own
// choice. Call it after a scene is loaded, since the game state is looked up there. With 4 cars, 0
// to 3 are accepted and 4 gives a message.
std::string ApplyCarChoice(World& world, int car) {
  if (car < 0) return "";
  Object* o = world.Find("EstadoJuego");
  EstadoJuego* estado = o ? o->Get<EstadoJuego>() : nullptr;
  if (!estado) return "--car " + std::to_string(car) + ": the scene has no game state";
  const int cars = static_cast<int>(estado->arrayNombres.size());
  if (car >= cars)
    return "--car " + std::to_string(car) + ": there are " + std::to_string(cars) + " cars (0 to " +
           std::to_string(cars - 1) + ")";
  estado->cocheSeleccionado = car;
  return "";
}

std::string ApplyMenuScreen(World& world, int screen) {
  if (screen < 0) return "";
  // A menu entered directly shows the stored progress, as if the game had started from the
  // title.
  try {
    BringInGameState(world, 1);
  } catch (const std::exception& e) {
    return "--menu-screen " + std::to_string(screen) + ": " + e.what();
  }
  Object* o = world.Find("EstadoJuego");
  EstadoJuego* estado = o ? o->Get<EstadoJuego>() : nullptr;
  if (!estado) return "--menu-screen " + std::to_string(screen) + ": the scene has no game state";
  estado->estadoInicial = screen;
  return "";
}

std::unique_ptr<World> MakeWorld(const Options& options) {
  WorldSettings settings;
  settings.fixedStep = options.step;
  settings.contentDir =
      options.content.empty() ? std::string(DERRAPE_CONTENT_DIR) : options.content;
  auto world = std::make_unique<EngineWorld>(settings);
  // Before the game writes anything, so the level holds for the whole run.
  if (const auto level = ParseLogLevel(options.logLevel)) {
    world->GetLog().SetLevel(*level);
  } else {
    throw std::runtime_error("unknown log level \"" + options.logLevel + "\"");
  }
  world->GetLog().SetEcho(options.logLevelGiven);
  RegisterGameTypes(world->Types());
  RegisterSandboxTypes(world->Types());
  // The level scenes "Pista" + n, from the level table and the track layouts.
  std::error_code ec;
  if (std::filesystem::exists(settings.contentDir + "/levels.json", ec)) {
    const auto content = LoadLevelContent(settings.contentDir);
    RegisterLevelScenes(*world, content);
    // A button per level of the table.
    RegisterMenuScene(*world, content, options.server, options.roomPort);
    RegisterOnlineRaceScenes(*world);
  }
  // The title, upright on an upright screen.
  if (world->Scenes().File(kEscenaPrimera)) RegisterPortadaScene(*world);

  std::string message;
  world->SetStore(OpenStore(options.store, message));
  if (!message.empty()) {
    std::fprintf(stderr, "%s\n", message.c_str());
    world->GetLog().Write(LogLevel::kWarning, message);
  }

  Input& input = world->GetInput();
  if (!input.SetPlatform(options.platform))
    throw std::runtime_error("unknown platform \"" + options.platform + "\"");
  // The built-in bindings are in force; a players' file overrides the entries it names. The
  // controls screen saves to the players' own file, even when --bindings names another.
  const std::string players = PlayersBindingsFile();
  input.SetPlayersBindingsFile(players);
  for (const std::string& file : BindingsFiles(options, players)) {
    std::string error = input.LoadBindingsFile(file);
    // The players' own file, damaged, is moved aside so the next start is clean; a file named
    // on the command line is the caller's and stays.
    if (!error.empty() && options.bindings.empty()) error += MoveAside(file);
    if (!error.empty()) {
      std::fprintf(stderr, "%s\n", error.c_str());
      world->GetLog().Write(LogLevel::kWarning, error);
    }
  }
  if (!options.input.empty()) {
    std::string error;
    const std::optional<std::string> text = ReadTextFile(options.input, error);
    if (!text) throw std::runtime_error(error);
    auto script = ParseInputScript(*text, options.input);
    if (!script.Ok()) throw std::runtime_error(script.error);
    input.SetScript(std::move(script.events));
  }
  if (!options.record.empty()) input.StartRecording();
  return world;
}

// A file that cannot be parsed is reported, and the layers held by the parse result are returned
// all the same, so callers get a value in either case. The move is explicit because a member of a
// local is not moved on return by itself.
DrawingLayers GameDrawingLayers(World& world) {
  DrawingLayersParse parsed = ReadDrawingLayersFile(
      std::filesystem::path(world.Settings().contentDir) / kDrawingLayersFile);
  if (!parsed.Ok()) {
    std::fprintf(stderr, "derrape: %s\n", parsed.error.c_str());
    world.GetLog().Write(parsed.error);
  }
  return std::move(parsed.layers);
}

int RunHeadless(const Options& options) {
  if (const std::string problem = PrepareRunOutputs(options); !problem.empty()) {
    std::fprintf(stderr, "derrape: %s\n", problem.c_str());
    return 2;
  }
  if (options.demo) return RunDemo(options);
  Trace trace;
  if (!options.trace.empty()) {
    if (const std::string error = trace.Open(options.trace, options.traceEvery); !error.empty()) {
      std::fprintf(stderr, "derrape: %s\n", error.c_str());
      return 2;
    }
  }
  std::unique_ptr<World> world;
  try {
    world = MakeWorld(options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "derrape: %s\n", e.what());
    return 2;
  }
  const std::string scene = options.scene.empty() ? kFirstScene : options.scene;
  // Scenes built for the screen's shape (the menu) read its size while they are built.
  world->App().SetScreenSize(options.width, options.height);
  try {
    world->LoadSceneNow(scene);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "derrape: %s\n", e.what());
    return 1;
  }
  for (const std::string& error :
       {ApplyCarChoice(*world, options.car), ApplyMenuScreen(*world, options.menuScreen)}) {
    if (error.empty()) continue;
    std::fprintf(stderr, "derrape: %s\n", error.c_str());
    return 2;
  }
  ShowStoreNotice(*world);
  const ScreenshotPlan plan(options.screenshot, options.frames, options.screenshotEvery);
  std::unique_ptr<OffscreenView> view;
  if (plan.Active()) {
    try {
      view =
          std::make_unique<OffscreenView>(GameDrawingLayers(*world), options.width, options.height);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "derrape: %s\n", e.what());
      return 1;
    }
  }
  auto shoot = [&](int frame) {
    if (!view || !plan.Due(frame)) return true;
    const std::string problem = view->Shoot(*world, plan.PathFor(frame));
    if (!problem.empty()) std::fprintf(stderr, "derrape: %s\n", problem.c_str());
    return problem.empty();
  };
  GameAudio audio(*world, AudioOutput::kMute);
  // With --autopilot, the single-player car's and each split-screen player's.
  std::vector<Autopilot> autopilots;
  if (options.autopilot) {
    autopilots.emplace_back();
    autopilots.emplace_back(AutopilotTuning{}, 1);
    autopilots.emplace_back(AutopilotTuning{}, 2);
  }
  bool written = shoot(0);
  const auto begun = std::chrono::steady_clock::now();
  int extra = -1;  // Frames left to run after --until-scene was reached; -1: not reached yet.
  for (int i = 1; i <= options.frames && !world->App().QuitRequested(); ++i) {
    // Frame i starts no sooner than i - 1 frame times after the first; a slow frame is not
    // made up for by skipping, the run only falls behind the clock.
    if (options.realtime) {
      std::this_thread::sleep_until(begun + std::chrono::duration<double>(options.dt * (i - 1)));
    }
    for (Autopilot& a : autopilots) a.Drive(*world);
    world->RunFrame(options.dt);
    audio.Update(*world, options.dt);
    written = shoot(i) && written;
    if (const std::string problem = trace.Frame(*world, options.watch, i); !problem.empty()) {
      std::fprintf(stderr, "derrape: %s\n", problem.c_str());
      written = false;
    }
    if (extra < 0 && ReachedUntilScene(*world, options)) extra = options.untilExtra;
    if (extra == 0) break;
    if (extra > 0) --extra;
  }
  const int code = FinishRun(*world, options);
  return code != 0 ? code : (written ? 0 : 1);
}

// Pass the options the world was made with: the recorded script depends on the recording that
// MakeWorld started for options.record. The report is written first, and if that throws the
// recording is not written.
int FinishRun(World& world, const Options& options) {
  world.GetLog().FlushEcho();
  try {
    if (!options.report.empty()) WriteJson(options.report, RunReport(world, options.watch));
    if (!options.record.empty()) WriteText(options.record, world.GetInput().RecordedScript());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "derrape: %s\n", e.what());
    return 1;
  }
  return 0;
}

}  // namespace derrape
