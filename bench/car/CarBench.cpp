// The driving model's cost: five cars from the real template (body, collider, sprites, trail,
// smoke, sounds, shadow, controller) stepped through the engine's loop, against the same five
// bodies and colliders pushed by a one-line driver, in one run. Reports the ratio and the
// allocations per step once the cars are drifting round in circles.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "../physics/AllocationCounter.h"
#include "bench/physics/SteadyDriver.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ChainCollider.h"
#include "engine/setup/EngineWorld.h"
#include "game/GameTypes.h"
#include "game/car/Car2DController.h"
#include "game/state/EstadoJuego.h"

namespace derrape::bench {
namespace {

// Used both as the world's fixed step and as the frame time given to RunFrame, so that one
// iteration stands for one physics step, as the per-step counters assume.
constexpr float kStep = 0.02f;
constexpr int kCars = 5;
// 250 steps of 0.02 s are five simulated seconds, run before timing starts.
constexpr int kWarmUpSteps = 250;

// Carries the bare result over to the driving benchmark; 0 means the bare one has not run.
double& BareSecondsPerStep() {
  static double seconds = 0.0;
  return seconds;
}

WorldSettings Settings() {
  WorldSettings s;
  s.fixedStep = kStep;
  s.contentDir = DERRAPE_CONTENT_DIR;
  return s;
}

// Spreads the cars along y = -3, four units apart: x is -8, -4, 0, 4 and 8 for i from 0 to 4.
Vec3 StartOf(int i) { return Vec3(-8.0f + 4.0f * static_cast<float>(i), -3.0f, 0.0f); }

void Arena(World& world) {
  // Four corners make a 28 by 18 box; the loop setting closes the last side, from (-14, 9) back to
  // (-14, -9).
  auto& walls = world.CreateObject("Muros").Add<ChainCollider>();
  walls.SetPoints({{-14, -9}, {14, -9}, {14, 9}, {-14, 9}});
  walls.SetLoop(true);
}

// The bare engine: the same bodies, shapes and drags, thrust and a steady turn.
struct BareCars {
  EngineWorld world{Settings()};
  BareCars() {
    world.BeginBatch();
    Arena(world);
    for (int i = 0; i < kCars; ++i) {
      Object& car = world.CreateObject("Coche" + std::to_string(i));
      car.GetTransform().SetPosition(StartOf(i));
      auto& body = car.Add<Body>();
      body.SetMass(5);
      body.SetLinearDrag(1.5f);
      body.SetAngularDrag(10);
      car.Add<BoxCollider>().SetSize(Vec2(0.46f, 0.96f));
      car.Add<SteadyDriver>().giro = -115.0f;
    }
    world.EndBatch();
  }
};

struct TemplateCars {
  EngineWorld world{Settings()};
  std::vector<Car2DController*> cars;
  TemplateCars() {
    // The game's types are registered before the scene objects and the car template that use them
    // are created.
    RegisterGameTypes(world.Types());
    world.BeginBatch();
    Arena(world);
    auto& estado = world.CreateObject("EstadoJuego").Add<EstadoJuego>();
    estado.carreraIniciada = true;
    estado.materiales = {world.GetResources().FindPicture("blanco"),
                         world.GetResources().FindPicture("llama_rojo")};
    world.EndBatch();
    const Template* t = world.GetResources().FindTemplate("Coche");
    for (int i = 0; i < kCars; ++i) {
      Object& car = world.Instantiate(*t, StartOf(i), Quat(1, 0, 0, 0));
      // The world owns the controllers; these pointers are kept only to count drifting cars and
      // are valid while the world keeps the cars.
      cars.push_back(car.Get<Car2DController>());
    }
    // Set once and left at full deflection, so steering stays constant for the whole run.
    world.GetInput().SetVirtualAxis("Horizontal", 1);
  }
  int Drifting() const {
    int n = 0;
    for (const auto* c : cars) n += c->derrapando ? 1 : 0;
    return n;
  }
};

// Works for both car sets because each has a `world` member. The allocation counter is read
// outside the two clock readings, so reading it adds nothing to the measured time.
template <class Cars>
double TimedSteps(benchmark::State& state, Cars& cars, std::uint64_t& allocations) {
  const std::uint64_t before = AllocationCount();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) cars.world.RunFrame(kStep);
  const auto end = std::chrono::steady_clock::now();
  allocations = AllocationCount() - before;
  return std::chrono::duration<double>(end - start).count();
}

void BM_BareEngineCars(benchmark::State& state) {
  auto cars = std::make_unique<BareCars>();
  for (int i = 0; i < kWarmUpSteps; ++i) cars->world.RunFrame(kStep);
  std::uint64_t allocations = 0;
  const double seconds = TimedSteps(state, *cars, allocations);
  const auto steps = static_cast<double>(state.iterations());
  // The library may call this function several times with growing iteration counts; the last
  // call's value is the one that remains.
  BareSecondsPerStep() = seconds / steps;
  state.counters["allocs_per_step"] = static_cast<double>(allocations) / steps;
}
// Must stay registered ahead of the driving benchmark: they run in registration order by default,
// and the ratio needs this result first.
BENCHMARK(BM_BareEngineCars)->Unit(benchmark::kMicrosecond);

void BM_DrivingModelCars(benchmark::State& state) {
  auto cars = std::make_unique<TemplateCars>();
  for (int i = 0; i < kWarmUpSteps; ++i) cars->world.RunFrame(kStep);
  std::uint64_t allocations = 0;
  const double seconds = TimedSteps(state, *cars, allocations);
  const auto steps = static_cast<double>(state.iterations());
  state.counters["allocs_per_step"] = static_cast<double>(allocations) / steps;
  // Shows whether the measured state was really the drifting one: 5 means that every car was
  // drifting when timing ended.
  state.counters["drifting_at_end"] = cars->Drifting();
  // When a filter leaves out the bare benchmark, the ratio is omitted rather than divided by zero.
  if (BareSecondsPerStep() > 0.0)
    state.counters["ratio_vs_bare"] = seconds / steps / BareSecondsPerStep();
}
BENCHMARK(BM_DrivingModelCars)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace derrape::bench

BENCHMARK_MAIN();
