#include "apps/derrape/window/WindowApp.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "apps/derrape/CacheFolder.h"
#include "apps/derrape/GameApp.h"
#include "apps/derrape/GameAudio.h"
#include "apps/derrape/RunOutputs.h"
#include "apps/derrape/Screenshots.h"
#include "apps/derrape/StartTimes.h"
#include "apps/derrape/StoreNotice.h"
#include "apps/derrape/Trace.h"
#include "apps/derrape/window/FramePacer.h"
#include "apps/derrape/window/Window.h"
#include "engine/core/World.h"
#include "engine/input/SdlInputSource.h"
#include "engine/render/sdl/OffscreenTarget.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "game/car/Autopilot.h"

namespace derrape {

namespace {

constexpr float kMaxFrameSeconds = 0.1f;  // A longer stall (a dragged window) is not replayed.

// Key repeats are ignored, since holding F11 would otherwise flip the mode over and over. KMOD_ALT
// covers both Alt keys.
bool IsFullScreenKey(const SDL_Event& e) {
  if (e.type != SDL_KEYDOWN || e.key.repeat) return false;
  const SDL_Keycode k = e.key.keysym.sym;
  return k == SDLK_F11 || (k == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT));
}

}  // namespace

bool DisplayAvailable() {
#ifdef __linux__
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as no display.
  return (x && *x) || (wayland && *wayland);
#else
  return true;
#endif
}

std::optional<int> RunWindow(const Options& options) {
  StartTimes times;
  if (const std::string problem = PrepareRunOutputs(options); !problem.empty()) {
    std::fprintf(stderr, "derrape: %s\n", problem.c_str());
    return 2;
  }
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
    times.Mark("world made");
    world->LoadSceneNow(options.scene.empty() ? kFirstScene : options.scene);
    times.Mark("first scene built");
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
  AppState& app = world->App();
  std::unique_ptr<Window> window;
  try {
    window = std::make_unique<Window>("Derrape", app.ScreenWidth(), app.ScreenHeight(),
                                      app.FullScreen());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "derrape: %s\n", e.what());
    return std::nullopt;
  }
  times.Mark("window and renderer");
  sdl::SdlRenderer renderer(window->Renderer());
  renderer.SetLayers(GameDrawingLayers(*world));
  times.Mark("drawing set up");
  if (!renderer.TextProblem().empty())
    std::fprintf(stderr, "derrape: %s\n", renderer.TextProblem().c_str());
  SdlInputSource input(world->GetInput());
  GameAudio audio(*world, options.mute ? AudioOutput::kMute : AudioOutput::kDevice,
                  CacheFolder("clips"));
  if (!audio.Device().Real() && !options.mute)
    std::fprintf(stderr, "derrape: no sound: %s\n", audio.Device().Description().c_str());
  times.Mark("sound");

  // A screenshot run, or --frames given, ends after that many frames.
  const bool limited = options.framesGiven || !options.screenshot.empty();
  const ScreenshotPlan plan(options.screenshot, options.frames, options.screenshotEvery);
  FramePacer pacer;
  std::unique_ptr<Autopilot> autopilot;
  if (options.autopilot) autopilot = std::make_unique<Autopilot>();
  bool running = true;
  int code = 0;
  for (int frame = 1; running; ++frame) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) running = false;
      if (IsFullScreenKey(event)) app.SetFullScreen(!app.FullScreen());
      input.Handle(event);
    }
    const Vec2 size = window->Size();
    app.SetScreenSize(static_cast<int>(size.x), static_cast<int>(size.y));
    input.SetWindowSize(static_cast<int>(size.x), static_cast<int>(size.y));

    const float dt = pacer.Tick(kMaxFrameSeconds);
    if (autopilot) autopilot->Drive(*world);
    world->RunFrame(dt);
    times.Mark("frame run");
    audio.Update(*world, dt);
    times.Mark("sounds played");
    window->Apply(app, world->GetLog());
    if (const std::string problem = trace.Frame(*world, options.watch, frame); !problem.empty()) {
      std::fprintf(stderr, "derrape: %s\n", problem.c_str());
      code = 1;
    }
    renderer.Draw(*world);
    times.Mark("frame drawn");
    if (plan.Due(frame)) {
      const std::string path = plan.PathFor(frame);
      std::string problem = MakeParentFolders(path);
      if (problem.empty()) problem = sdl::SavePng(window->Renderer(), path);
      if (!problem.empty()) {
        std::fprintf(stderr, "derrape: %s\n", problem.c_str());
        code = 1;
      }
    }
    SDL_RenderPresent(window->Renderer());
    times.Mark("frame shown");
    times.Report();
    if (app.QuitRequested() || (limited && frame >= options.frames)) running = false;
    // With vsync at the target rate presenting already waited; otherwise pace the loop (not
    // after the last frame: there is no next one to wait for).
    const int target = app.TargetFrameRate();
    if (running && (!window->VSync() || (target > 0 && window->RefreshRate() > target + 1)))
      pacer.Wait(target);
  }
  const int finish = FinishRun(*world, options);
  return code != 0 ? code : finish;
}

}  // namespace derrape
