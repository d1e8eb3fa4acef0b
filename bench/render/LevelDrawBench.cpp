// A real level drawn at 1280x720 by SDL's software renderer, off-screen, as the game draws it
// in a race: level 1 built by the game, the autopilot racing, one camera type per run (0
// top-down, 1 tilted, 2 chase). Each iteration runs one game frame (not timed), then draws it
// twice: through the engine's renderer (its layer cache as in the game), and as SDL's own turned
// copies of the same quads (TurnedQuads). Reports the renderer's milliseconds per frame and its
// ratio to the copies, measured on the same frames in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "bench/level/LevelRun.h"
#include "bench/physics/AllocationCounter.h"
#include "bench/render/TurnedQuads.h"
#include "engine/render/sdl/OffscreenTarget.h"
#include "engine/render/sdl/SdlRenderer.h"

namespace derrape::bench {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kRaceFrames = 60 * 8;  // Past the countdown: the cars are racing, smoke and marks.
constexpr int kFrames = 60 * 4;      // Drawn per run.

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) {
  return std::chrono::duration<double>(Clock::now() - from).count();
}

void BM_LevelDraw(benchmark::State& state) {
  const int tipo = static_cast<int>(state.range(0));
  LevelRun run("Pista1", tipo);
  for (int f = 0; f < kRaceFrames; ++f) run.Frame();
  sdl::OffscreenTarget target(kWidth, kHeight);
  sdl::SdlRenderer renderer(target.Renderer());
  TurnedQuads copies(target.Renderer());
  double engine = 0, bare = 0;
  std::uint64_t allocations = 0;
  std::size_t quads = 0;
  const char* shots = std::getenv("DERRAPE_BENCH_SHOTS");  // A folder: keep the first frame.
  bool first = true;
  for (auto _ : state) {
    run.Frame();
    auto start = Clock::now();
    const std::uint64_t before = AllocationCount();
    renderer.Draw(*run.world);
    SDL_RenderFlush(target.Renderer());
    allocations += AllocationCount() - before;
    engine += Seconds(start);
    if (shots && first)
      sdl::SavePng(target.Renderer(),
                   std::string(shots) + "/level_" + std::to_string(tipo) + ".png");
    copies.Capture(*run.world, Vec2(kWidth, kHeight));
    quads += copies.Count();
    start = Clock::now();
    copies.Draw();
    bare += Seconds(start);
    if (shots && first)
      sdl::SavePng(target.Renderer(),
                   std::string(shots) + "/level_" + std::to_string(tipo) + "_copies.png");
    first = false;
  }
  const auto frames = static_cast<double>(state.iterations());
  state.SetLabel(tipo == 0 ? "top-down" : tipo == 1 ? "tilted" : "chase");
  state.counters["engine_ms"] = 1000 * engine / frames;
  state.counters["copies_ms"] = 1000 * bare / frames;
  state.counters["ratio_vs_copies"] = engine / bare;
  state.counters["quads"] = static_cast<double>(quads) / frames;
  state.counters["triangles"] = renderer.LastFrame().triangles;
  state.counters["calls"] = renderer.LastFrame().calls;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
}
BENCHMARK(BM_LevelDraw)
    ->ArgName("camaraTipo")
    ->DenseRange(0, 2)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace derrape::bench

BENCHMARK_MAIN();
