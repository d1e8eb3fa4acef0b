// A race-sized world stepped through the engine's loop and the same bodies in bare Box2D, in one
// run, so the engine's cost over Box2D and its steady-state allocations are measured together.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>

#include "AllocationCounter.h"
#include "RaceLayout.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ChainCollider.h"
#include "engine/setup/EngineWorld.h"

namespace derrape::bench {
namespace {

constexpr int kWarmUpSteps = 250;  // Contact lists and queues reach their size first.

// Seconds per step of the bare run, for the engine run's ratio; zero until it has run.
double& BareSecondsPerStep() {
  static double seconds = 0.0;
  return seconds;
}

// --- Bare Box2D ------------------------------------------------------------------------------

struct BareRace {
  // No gravity: the track is seen from above, and the cars are pushed by DriveForce alone.
  b2World world{b2Vec2(0, 0)};
  std::vector<b2Body*> cars;

  BareRace() {
    for (float radius : {RaceLayout::kInner, RaceLayout::kOuter}) {
      b2BodyDef def;
      b2Body* wall = world.CreateBody(&def);
      const auto ring = RaceLayout::Ring(radius, RaceLayout::kWallPoints);
      // The modulo closes the wall: with 150 points, the edge from point 149 ends at point 0,
      // which Ring does not repeat.
      for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vec2& a = ring[i];
        const Vec2& b = ring[(i + 1) % ring.size()];
        b2EdgeShape edge;
        edge.SetTwoSided(b2Vec2(a.x, a.y), b2Vec2(b.x, b.y));
        wall->CreateFixture(&edge, 0.0f);
      }
    }
    for (int i = 0; i < RaceLayout::kTriggers; ++i) {
      const float angle = RaceLayout::TriggerAngle(i);
      const Vec2 p = RaceLayout::AtAngle(angle, RaceLayout::kMiddle);
      b2BodyDef def;
      def.position.Set(p.x, p.y);
      // RaceLayout gives degrees and Box2D takes radians.
      def.angle = angle * 0.017453292f;
      b2Body* body = world.CreateBody(&def);
      b2PolygonShape box;
      // SetAsBox takes half extents, so this is 20 wide and 1 thick. Turned by the gate's angle,
      // its long side lies along the radius and spans the track from 40 to 60.
      box.SetAsBox(0.5f * (RaceLayout::kOuter - RaceLayout::kInner), 0.5f);
      b2FixtureDef fd;
      fd.shape = &box;
      fd.isSensor = true;
      body->CreateFixture(&fd);
    }
    for (int i = 0; i < RaceLayout::kCars; ++i) {
      const float angle = RaceLayout::CarAngle(i);
      const Vec2 p = RaceLayout::AtAngle(angle, RaceLayout::kMiddle);
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position.Set(p.x, p.y);
      // The box is longest along its own x axis, so the extra 90 degrees turn that side from the
      // radius to the direction of travel.
      def.angle = (angle + 90.0f) * 0.017453292f;
      def.linearDamping = RaceLayout::kLinearDrag;
      def.angularDamping = RaceLayout::kAngularDrag;
      b2Body* car = world.CreateBody(&def);
      b2PolygonShape box;
      box.SetAsBox(1.0f, 0.5f);
      b2FixtureDef fd;
      fd.shape = &box;
      // Box2D derives mass from density times area: 10 / 2 = 5, times an area of 2, gives the 10
      // that EngineRace sets directly.
      fd.density = RaceLayout::kCarMass / 2.0f;  // A 2 x 1 box.
      fd.friction = 0.2f;
      car->CreateFixture(&fd);
      cars.push_back(car);
    }
  }

  // Box2D clears the applied forces after a step, so each car is pushed again every time, from its
  // position before the step.
  void Step() {
    for (b2Body* car : cars) {
      const b2Vec2 p = car->GetPosition();
      const Vec2 f = RaceLayout::DriveForce(Vec2(p.x, p.y));
      car->ApplyForceToCenter(b2Vec2(f.x, f.y), true);
    }
    // 8 velocity and 3 position iterations of the solver; changing them changes the cost that the
    // engine is compared with.
    world.Step(RaceLayout::kStep, 8, 3);
  }
};

// --- Through the engine ----------------------------------------------------------------------

struct Driver : Component {
  // Found in Started and used by Step without a null check, so the object needs a Body by then;
  // EngineRace adds it before the Driver.
  Body* body = nullptr;
  int gates = 0;
  void Started() override { body = GetObject().Get<Body>(); }
  void Step(float) override { body->AddForce(RaceLayout::DriveForce(body->Position())); }
  // Counts entries into triggers, which shows that the cars really travel round during the
  // measurement.
  void TriggerEnter(Object&) override { ++gates; }
};

// The scene of BareRace built from engine components. Sizes, masses, drags and angles must be
// changed in both, or the ratio compares different work. The drivers are plain pointers to
// components in the world and must not be used after it.
struct EngineRace {
  EngineWorld world;
  std::vector<Driver*> drivers;

  EngineRace() {
    world.BeginBatch();
    for (float radius : {RaceLayout::kInner, RaceLayout::kOuter}) {
      auto& wall =
          world.CreateObject(radius < RaceLayout::kMiddle ? "Inner" : "Outer").Add<ChainCollider>();
      wall.SetPoints(RaceLayout::Ring(radius, RaceLayout::kWallPoints));
      // Joins the last point to the first, as the modulo does in BareRace.
      wall.SetLoop(true);
    }
    for (int i = 0; i < RaceLayout::kTriggers; ++i) {
      const float angle = RaceLayout::TriggerAngle(i);
      Object& gate = world.CreateObject("Gate" + std::to_string(i));
      gate.GetTransform().SetPosition(Vec3(RaceLayout::AtAngle(angle, RaceLayout::kMiddle), 0));
      gate.GetTransform().SetRotation(RotationZ(angle));
      auto& box = gate.Add<BoxCollider>();
      // Full sizes here, 20 x 1, where BareRace passes half of each to SetAsBox.
      box.SetSize(Vec2(RaceLayout::kOuter - RaceLayout::kInner, 1.0f));
      box.SetTrigger(true);
    }
    for (int i = 0; i < RaceLayout::kCars; ++i) {
      const float angle = RaceLayout::CarAngle(i);
      Object& car = world.CreateObject("Car" + std::to_string(i));
      car.GetTransform().SetPosition(Vec3(RaceLayout::AtAngle(angle, RaceLayout::kMiddle), 0));
      car.GetTransform().SetRotation(RotationZ(angle + 90.0f));
      auto& body = car.Add<Body>();
      body.SetMass(RaceLayout::kCarMass);
      body.SetLinearDrag(RaceLayout::kLinearDrag);
      body.SetAngularDrag(RaceLayout::kAngularDrag);
      car.Add<BoxCollider>().SetSize(Vec2(2.0f, 1.0f));
      drivers.push_back(&car.Add<Driver>());
    }
    world.EndBatch();
  }

  // A total since the race was built, warm-up included, so the benchmark subtracts an earlier
  // reading.
  int Gates() const {
    int n = 0;
    for (const Driver* d : drivers) n += d->gates;
    return n;
  }
};

// Runs the benchmark's iterations, one step each, and returns the seconds they took. It keeps its
// own clock because one benchmark needs the other's time for the ratio. The allocation counter is
// read outside the clocked span, and the difference goes out through `allocations`.
template <class Race, class StepFn>
double TimedSteps(benchmark::State& state, Race& race, StepFn step, std::uint64_t& allocations) {
  const std::uint64_t before = AllocationCount();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) step(race);
  const auto end = std::chrono::steady_clock::now();
  allocations = AllocationCount() - before;
  return std::chrono::duration<double>(end - start).count();
}

void BM_BareBox2dRace(benchmark::State& state) {
  // Building and warming up come before the loop over `state`, so neither is timed. The 250 steps
  // of 0.02 s let the race run for 5 simulated seconds first.
  auto race = std::make_unique<BareRace>();
  for (int i = 0; i < kWarmUpSteps; ++i) race->Step();
  std::uint64_t allocations = 0;
  const double seconds = TimedSteps(
      state, *race, [](BareRace& r) { r.Step(); }, allocations);
  const auto steps = static_cast<double>(state.iterations());
  // The library may call this function several times while it settles on an iteration count; each
  // call overwrites the value, so the last one stays.
  BareSecondsPerStep() = seconds / steps;
  state.counters["allocs_per_step"] = static_cast<double>(allocations) / steps;
}
// Registered before BM_EngineRace because benchmarks run in registration order by default and the
// ratio needs this result first.
BENCHMARK(BM_BareBox2dRace)->Unit(benchmark::kMicrosecond);

void BM_EngineRace(benchmark::State& state) {
  auto race = std::make_unique<EngineRace>();
  // A frame of kStep seconds advances the same simulated time as one BareRace step.
  for (int i = 0; i < kWarmUpSteps; ++i) race->world.RunFrame(RaceLayout::kStep);
  const int gatesBefore = race->Gates();
  std::uint64_t allocations = 0;
  const double seconds = TimedSteps(
      state, *race, [](EngineRace& r) { r.world.RunFrame(RaceLayout::kStep); }, allocations);
  const auto steps = static_cast<double>(state.iterations());
  state.counters["allocs_per_step"] = static_cast<double>(allocations) / steps;
  state.counters["gates_per_step"] = static_cast<double>(race->Gates() - gatesBefore) / steps;
  // Without a bare run, for instance when a filter leaves it out, there is nothing to divide by
  // and the counter is omitted. 30 us against 20 us reports 1.5.
  if (BareSecondsPerStep() > 0.0)
    state.counters["ratio_vs_bare"] = seconds / steps / BareSecondsPerStep();
}
BENCHMARK(BM_EngineRace)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace derrape::bench

BENCHMARK_MAIN();
