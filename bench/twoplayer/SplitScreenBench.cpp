// A split-screen match (two cameras, "Multi1" on the track "ele") drawn by SDL's software
// renderer at 1280x720 against the one-camera level on the same track ("Pista3"), in one run:
// frames per second of each and the ratio of the split-screen frame to the one-camera frame.
// Each frame is the game's frame and the drawing of the whole window, measured once the
// countdown is over and the cars roll on their own throttle (the countdown's zoom would keep
// the one-camera view from its cached back layers).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "apps/derrape/GameApp.h"
#include "apps/derrape/OffscreenView.h"
#include "engine/core/World.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kMedidos = 300;
constexpr int kCuenta = 300;  // Frames of the countdown and a little more.

Options Opciones(const std::string& scene) {
  Options o;
  o.headless = true;
  o.scene = scene;
  o.store = "memory";
  return o;
}

// Seconds per frame of `scene`, after the countdown.
double SegundosPorFrame(const std::string& scene) {
  std::unique_ptr<World> world = MakeWorld(Opciones(scene));
  world->LoadSceneNow(scene);
  OffscreenView view(GameDrawingLayers(*world));
  const auto frame = [&] {
    world->RunFrame(kFrame);
    view.Renderer().Draw(*world);
  };
  for (int i = 0; i < kCuenta; ++i) frame();
  const auto inicio = std::chrono::steady_clock::now();
  for (int i = 0; i < kMedidos; ++i) frame();
  const std::chrono::duration<double> t = std::chrono::steady_clock::now() - inicio;
  return t.count() / kMedidos;
}

void BM_SplitScreenAgainstOneCamera(benchmark::State& state) {
  double uno = 0;
  double dos = 0;
  for (auto _ : state) {
    uno = SegundosPorFrame("Pista3");
    dos = SegundosPorFrame("Multi1");
  }
  state.counters["one_camera_fps"] = 1 / uno;
  state.counters["split_fps"] = 1 / dos;
  state.counters["split_over_one"] = dos / uno;
}
BENCHMARK(BM_SplitScreenAgainstOneCamera)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

}  // namespace derrape

BENCHMARK_MAIN();
