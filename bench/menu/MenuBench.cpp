// The menu as the player meets it, drawn by SDL's software renderer at 1280x720: the start (the
// game's own MakeWorld, the menu scene built from the level table, its first frame run and
// drawn) and a steady menu frame (the loop and the drawing). Against each, in the same run, the
// same world with a scene of one camera and nothing else. Reports milliseconds and the ratios.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "apps/derrape/GameApp.h"
#include "apps/derrape/OffscreenView.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace derrape::bench {
namespace {

constexpr float kFrame = 1.0f / 60;

Options MenuOptions() {
  Options o;
  o.headless = true;
  o.store = "memory";
  return o;
}

// The same world with nothing but a camera to draw, the baseline of both measures.
void AddEmptyScene(World& world) {
  world.Scenes().AddBuilder("Vacia", [](World& w) {
    Object& camara = w.CreateObject("Camara");
    camara.Add<Camera>();
  });
}

double& BareStartSeconds() {
  static double s = 0;
  return s;
}
double& BareFrameSeconds() {
  static double s = 0;
  return s;
}

// From nothing to the first drawn frame of `scene`.
double Start(const char* scene) {
  const auto start = std::chrono::steady_clock::now();
  auto world = MakeWorld(MenuOptions());
  AddEmptyScene(*world);
  OffscreenView view(GameDrawingLayers(*world));
  world->LoadSceneNow(scene);
  world->RunFrame(kFrame);
  view.Renderer().Draw(*world);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_BareStart(benchmark::State& state) {
  double total = 0;
  int runs = 0;
  for (auto _ : state) {
    total += Start("Vacia");
    ++runs;
  }
  BareStartSeconds() = total / runs;
  state.counters["ms"] = 1000 * BareStartSeconds();
}
BENCHMARK(BM_BareStart)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_MenuStart(benchmark::State& state) {
  double total = 0;
  int runs = 0;
  for (auto _ : state) {
    total += Start("Menu");
    ++runs;
  }
  const double s = total / runs;
  state.counters["ms"] = 1000 * s;
  if (BareStartSeconds() > 0) state.counters["vs_bare"] = s / BareStartSeconds();
}
BENCHMARK(BM_MenuStart)->Unit(benchmark::kMillisecond)->Iterations(5);

// A steady frame: the loop and the drawing, the slowest of them reported too.
void Frames(benchmark::State& state, const char* scene, double& perFrame, double& slowest) {
  auto world = MakeWorld(MenuOptions());
  AddEmptyScene(*world);
  OffscreenView view(GameDrawingLayers(*world));
  world->LoadSceneNow(scene);
  for (int i = 0; i < 120; ++i) world->RunFrame(kFrame);  // Past the fade-in.
  double total = 0;
  std::uint64_t frames = 0;
  slowest = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    world->RunFrame(kFrame);
    view.Renderer().Draw(*world);
    const double s =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    total += s;
    slowest = std::max(slowest, s);
    ++frames;
  }
  perFrame = total / static_cast<double>(frames);
}

void BM_BareFrame(benchmark::State& state) {
  double slowest = 0;
  Frames(state, "Vacia", BareFrameSeconds(), slowest);
  state.counters["ms"] = 1000 * BareFrameSeconds();
}
BENCHMARK(BM_BareFrame)->Unit(benchmark::kMillisecond);

void BM_MenuFrame(benchmark::State& state) {
  double perFrame = 0, slowest = 0;
  Frames(state, "Menu", perFrame, slowest);
  state.counters["ms"] = 1000 * perFrame;
  state.counters["slowest_ms"] = 1000 * slowest;
  if (BareFrameSeconds() > 0) state.counters["vs_bare"] = perFrame / BareFrameSeconds();
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace derrape::bench

BENCHMARK_MAIN();
