// A real level's frame, headless, as the game runs it: the level scene built from the level
// table and its track (Pista1: one opponent; Pista30: four), the autopilot driving, the
// simulation, the HUD and the sound state (silent), from the countdown until the race hands
// over to the message scene. Against it, in the same run, the bare engine steps the same bodies
// (walls, triggers, cars) for as many frames, the cars pushed round the line by a few lines of
// driver. Reports simulated seconds per wall-clock second and the ratio of the game's frame to
// the bare one. The bare engine runs a second time with the opponents' cars turned by writing
// their rotation every frame, as the opponents steer, and reports that frame against its own
// first one: what that way of turning costs the physics alone (Box2D moves each turned body by
// hand before its step), with drivers cruder than the game's. The level's frame is reported
// against both bare runs: `ratio_vs_bare` (the target) and `ratio_vs_bare_same_turning`.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "bench/level/BareLevel.h"
#include "bench/level/LevelRun.h"
#include "bench/physics/AllocationCounter.h"

namespace derrape::bench {
namespace {

constexpr int kMaxFrames = 60 * 180;  // A level that never ends still stops.

const char* const kLevels[] = {"Pista1", "Pista30"};

// Per level and way of turning: the bare engine's seconds per frame.
std::map<std::pair<std::string, Giro>, double>& BareSecondsPerFrame() {
  static std::map<std::pair<std::string, Giro>, double> seconds;
  return seconds;
}

void BM_BareLevel(benchmark::State& state) {
  const std::string scene = kLevels[state.range(0)];
  const Giro giro = state.range(1) ? Giro::kTransform : Giro::kVelocidadAngular;
  double seconds = 0;
  std::uint64_t frames = 0;
  int bodies = 0, colliders = 0, drivers = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto level = std::make_unique<LevelRun>(scene);
    level->Frame();  // The cars take their racing line when they start.
    auto bare = std::make_unique<BareLevel>(*level->world, giro);
    level.reset();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < 60 * 60; ++f) bare->world.RunFrame(LevelRun::kFrame);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    frames += 60 * 60;
    bodies = bare->bodies;
    colliders = bare->colliders;
    drivers = bare->drivers;
  }
  const double perFrame = seconds / static_cast<double>(frames);
  BareSecondsPerFrame()[{scene, giro}] = perFrame;
  if (giro == Giro::kTransform)
    if (const double angular = BareSecondsPerFrame()[{scene, Giro::kVelocidadAngular}]; angular > 0)
      state.counters["ratio_vs_angular_turning"] = perFrame / angular;
  state.SetLabel(giro == Giro::kTransform ? scene + " turned by transform" : scene);
  state.counters["sim_s_per_wall_s"] = LevelRun::kFrame / perFrame;
  state.counters["bodies"] = bodies;
  state.counters["colliders"] = colliders;
  state.counters["driven"] = drivers;
}
BENCHMARK(BM_BareLevel)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

void BM_LevelFrame(benchmark::State& state) {
  const std::string scene = kLevels[state.range(0)];
  double seconds = 0;
  std::uint64_t frames = 0;
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto level = std::make_unique<LevelRun>(scene);
    state.ResumeTiming();
    const std::uint64_t before = AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    int f = 0;
    for (; f < kMaxFrames && level->Racing(); ++f) level->Frame();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    allocations += AllocationCount() - before;
    frames += static_cast<std::uint64_t>(f);
    state.PauseTiming();
    level.reset();
    state.ResumeTiming();
  }
  const double perFrame = seconds / static_cast<double>(frames);
  state.SetLabel(scene);
  state.counters["sim_s_per_wall_s"] = LevelRun::kFrame / perFrame;
  state.counters["frames_per_race"] =
      static_cast<double>(frames) / static_cast<double>(state.iterations());
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(frames);
  if (const double bare = BareSecondsPerFrame()[{scene, Giro::kVelocidadAngular}]; bare > 0)
    state.counters["ratio_vs_bare"] = perFrame / bare;
  // Against the bare engine whose opponents turn as the game's do: roughly what the game's own
  // code adds to the physics its opponents' steering needs (the bare drivers stay cruder).
  if (const double bare = BareSecondsPerFrame()[{scene, Giro::kTransform}]; bare > 0)
    state.counters["ratio_vs_bare_same_turning"] = perFrame / bare;
}
BENCHMARK(BM_LevelFrame)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace derrape::bench

BENCHMARK_MAIN();
