#include "apps/derrape/Demo.h"

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "apps/derrape/GameApp.h"
#include "apps/derrape/GameAudio.h"
#include "apps/derrape/OffscreenView.h"
#include "apps/derrape/StoreNotice.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiText.h"
#include "game/car/Autopilot.h"
#include "game/car/Car2DController.h"
#include "game/car/FormatosCarrera.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

namespace {

InputEvent Axis(std::uint64_t frame, const char* name, float value) {
  InputEvent e;
  e.frame = frame;
  e.kind = InputEvent::Kind::kAxis;
  e.name = name;
  e.value = value;
  return e;
}

int CountObjects(const Object& o) {
  int n = 1;
  for (const auto& child : o.Children()) n += CountObjects(*child);
  return n;
}

// A corner text with the demo's clock, so every screenshot also shows text drawing.
constexpr int kResultFrames = 90;  // The result scene's picture, 1.5 s after the race left.

UiText& AddClock(World& world) {
  Object& canvas = world.CreateObject("DemoReloj");
  canvas.Add<UiCanvas>().order = 1000;
  Object& label = world.CreateObject("Texto", &canvas);
  auto& text = label.Add<UiText>();
  // Bottom right: the race keeps its HUD along the top and its minimap bottom left.
  text.anchor = Vec2(1, 0);
  text.pivot = Vec2(1, 0);
  text.position = Vec2(-24, 16);
  text.alignment = "right";
  text.size = Vec2(600, 48);
  text.fontSize = 32;
  text.color = Color{1, 1, 1, 0.9f};
  return text;
}

// What the summary tells of the race: the player's car while it is there, then the result the
// race left in the game state.
struct RaceWatch {
  bool seen = false;
  std::string scene;
  int lap = 0;
  int laps = 0;
  int position = 0;
  std::string winText;  // The level's own Mensaje1, shown when it is won.

  void Look(World& world) {
    const Object* player = world.FindWithTag("Player");
    const Car2DController* car = player ? player->Get<Car2DController>() : nullptr;
    if (!car) return;
    seen = true;
    scene = world.CurrentScene();
    laps = car->TotalVueltas;
    lap = std::min(car->Vueltas + 1, laps);
    position = car->Posicion();
    winText = car->Mensaje1;
  }

  std::string Summary(World& world) const {
    if (!seen) return "no race";
    const Object* o = world.Find("EstadoJuego");
    const EstadoJuego* estado = o ? o->Get<EstadoJuego>() : nullptr;
    std::string result = "racing";
    if (world.CurrentScene() != scene && estado) {
      result = estado->mensaje1 == winText ? "won" : "lost";
      result += " (\"" + estado->mensaje1 + "\" / \"" + estado->mensaje2 + "\")";
    }
    const std::string time =
        estado ? TextoReloj(estado->minutos, estado->segundos, estado->milisegundos) : "?";
    const char* place = TextoPosicion(position);
    return fmt::format("{}: lap {}/{}, position {}, time {}, {}", scene, lap, laps,
                       place ? place : "-", time, result);
  }
};

}  // namespace

std::vector<InputEvent> BuiltInDemoDrive() {
  // "Accelerate" reads -1 when pushed forward (up the screen in the sandbox).
  return {Axis(0, "Horizontal", 1),    Axis(150, "Horizontal", 0), Axis(150, "Accelerate", -1),
          Axis(300, "Accelerate", 1),  Axis(300, "Horizontal", 1), Axis(450, "Accelerate", 0),
          Axis(450, "Horizontal", -1), Axis(560, "Horizontal", 0)};
}

int RunDemo(const Options& given) {
  namespace fs = std::filesystem;
  Options options = given;
  if (options.scene.empty()) options.scene = kDemoScene;
  if (!options.framesGiven) options.frames = kDemoFrames;
  // A demo race must not change the player's own progress.
  if (options.store.empty()) options.store = "memory";
  const bool sandbox = options.scene == kSandboxScene;
  const std::string content =
      options.content.empty() ? std::string(DERRAPE_CONTENT_DIR) : options.content;
  std::error_code ec;
  if (sandbox && options.input.empty() &&
      fs::is_regular_file(fs::path(content) / kDemoInputFile, ec))
    options.input = (fs::path(content) / kDemoInputFile).string();
  // A race is driven by the autopilot unless an input script drives it.
  std::unique_ptr<Autopilot> autopilot;
  if (!sandbox && options.input.empty()) autopilot = std::make_unique<Autopilot>();

  std::unique_ptr<World> world;
  try {
    world = MakeWorld(options);
    if (sandbox && options.input.empty()) world->GetInput().SetScript(BuiltInDemoDrive());
    world->LoadSceneNow(options.scene);
    ShowStoreNotice(*world);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "derrape: %s\n", e.what());
    return 1;
  }

  const fs::path folder =
      options.screenshot.empty() ? fs::path("demo") : fs::path(options.screenshot);
  std::unique_ptr<OffscreenView> view;
  try {
    fs::create_directories(folder);
    view = std::make_unique<OffscreenView>(GameDrawingLayers(*world));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "derrape: no screenshots: %s\n", e.what());
  }
  AddClock(*world);
  GameAudio audio(*world, AudioOutput::kMute);

  const int frames = options.frames;
  int shots = 0;
  float driven = 0;
  bool seen = false;
  Vec3 last(0);
  std::string watched = "no Player object";
  RaceWatch race;
  int ended = -1;  // The frame the race scene was left on.
  for (int i = 1; i <= frames && !world->App().QuitRequested(); ++i) {
    if (autopilot) autopilot->Drive(*world);
    world->RunFrame(options.dt);
    race.Look(*world);
    audio.Update(*world, options.dt);
    // Found again each frame: the player's object may go away during the run.
    if (const Object* player = world->FindWithTag("Player")) {
      const Vec3 now = player->GetTransform().Position();
      if (seen) driven += glm::length(now - last);
      seen = true;
      last = now;
      watched = fmt::format("{} at ({:.2f}, {:.2f}) after {:.1f} units", player->Name(), now.x,
                            now.y, driven);
    }
    // Evenly spread; the last on the final frame, or once the result has shown for a while.
    if (race.seen && world->CurrentScene() != race.scene && ended < 0) ended = i;
    const bool resultShown = ended >= 0 && i == ended + kResultFrames;
    const bool due = shots + 1 < kDemoScreenshots ? i * kDemoScreenshots >= (shots + 1) * frames
                                                  : resultShown || i == frames;
    if (view && shots < kDemoScreenshots && due) {
      // The scene may have changed since the last picture, taking the clock with it.
      Object* reloj = world->Find("DemoReloj/Texto");
      UiText& clock = reloj && reloj->Get<UiText>() ? *reloj->Get<UiText>() : AddClock(*world);
      clock.text = fmt::format("Derrape demo  {:.1f} s", world->GetClock().GameTime());
      const std::string path = (folder / fmt::format("demo-{:03d}.png", shots)).string();
      const std::string problem = view->Shoot(*world, path);
      if (!problem.empty()) {
        std::fprintf(stderr, "derrape: %s\n", problem.c_str());
        view.reset();
      } else {
        ++shots;
      }
    }
  }

  int objects = 0;
  for (const auto& root : world->Roots()) objects += CountObjects(*root);
  fmt::print(
      "demo: scene {}, {} frames, {:.1f} s of game time, {} screenshots in {}, {} objects, {}; "
      "{}\n",
      world->CurrentScene(), world->GetClock().FrameCount(), world->GetClock().GameTime(), shots,
      folder.string(), objects, watched, race.Summary(*world));
  return FinishRun(*world, options);
}

}  // namespace derrape
