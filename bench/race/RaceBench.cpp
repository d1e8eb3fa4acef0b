// A whole single-player race, headless: an oval of walls that crash the player, twelve waypoint
// triggers, the player car from the real template driven round by a small autopilot, four AI
// cars from their template racing the line, the HUD texts, and the main camera with its banner,
// fader and follow camera; 60 simulated seconds per iteration at 60 frames a second (countdown
// included). Against it, in the same run, the bare engine steps the same bodies (walls,
// triggers, five car bodies) pushed by a one-line driver. Reports simulated seconds per
// wall-clock second, the ratio of the game's frame to the bare one, and the heap allocations
// per physics step once the race runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../physics/AllocationCounter.h"
#include "bench/physics/SteadyDriver.h"
#include "engine/content/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ChainCollider.h"
#include "engine/setup/EngineWorld.h"
#include "game/GameTypes.h"
#include "game/car/Car2DController.h"
#include "game/opponents/CocheAI4.h"
#include "game/track/WayPoint.h"

namespace derrape::bench {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kFrames = 60 * 60;  // 60 simulated seconds.
constexpr int kWaypoints = 12;
constexpr float kPi = 3.14159265f;
constexpr float kRadioInterior = 14, kRadioExterior = 20, kRadioLinea = 17;
constexpr int kRivales = 4;
constexpr int kFramesArranque = 60 * 6;  // The countdown and the first laps' start-up.

// Carries the bare run's result to BM_SinglePlayerRace; zero means that it has not run.
double& BareSecondsPerFrame() {
  static double seconds = 0.0;
  return seconds;
}

// Used by both worlds, so they start from equal settings. DERRAPE_CONTENT_DIR has to be defined by
// the build.
WorldSettings Settings() {
  WorldSettings s;
  s.contentDir = DERRAPE_CONTENT_DIR;
  return s;
}

// Point i of n evenly spaced ones, anticlockwise from the positive x axis: i = 3 of 12 at radius
// 17 is a quarter turn, (0, 17).
Vec2 OnCircle(float radius, int i, int n) {
  const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
  return Vec2(radius * std::cos(a), radius * std::sin(a));
}

// The first point is not repeated at the end, so both users must switch the collider's loop on.
// The game scene and BareRace share these points, which keeps their walls equal.
std::vector<Vec2> Ring(float radius) {
  std::vector<Vec2> points;
  points.reserve(24);
  for (int i = 0; i < 24; ++i) points.push_back(OnCircle(radius, i, 24));
  return points;
}

// Writes the ring as nested arrays. The separator depends on `out` being empty, so the first point
// gets no comma: radius 14 begins [[14.000000, 0.000000], [ and so on.
std::string PointsJson(float radius) {
  std::string out;
  for (const Vec2& p : Ring(radius))
    out += (out.empty() ? "[" : ", [") + std::to_string(p.x) + ", " + std::to_string(p.y) + "]";
  return "[" + out + "]";
}

// The shift by one puts waypoint 0 at 30 degrees, ahead of the player, and waypoint 11 at 360
// degrees, on the player's starting place at (17, 0).
Vec2 WaypointAt(int i) { return OnCircle(kRadioLinea, i + 1, kWaypoints); }

// The opponents' grid: behind the player on the line, two abreast, noses along the way.
struct Plaza {
  Vec2 at;
  float grados;
};
// Integer division pairs the cars: k = 0 and 1 stand at -8 degrees, 2 and 3 at -16. Even ones take
// radius 15.8 and odd ones 18.2, both between the walls at 14 and 20. The angle also serves as the
// rotation: a nose along +y turned by it points along the circle, anticlockwise.
Plaza RivalAt(int k) {
  const float grados = -8.0f * static_cast<float>(k / 2 + 1);
  const float radio = kRadioLinea + (k % 2 ? 1.2f : -1.2f);
  const float a = grados * kPi / 180;
  return {Vec2(radio * std::cos(a), radio * std::sin(a)), grados};
}

// Each entry begins with a comma because RaceJson appends the text straight after the player's
// object. The top speeds step up from 7.0 to 8.5. The lap total is far more than 60 seconds can
// hold, so the race cannot end by laps within an iteration.
std::string RivalesJson() {
  std::string out;
  for (int k = 0; k < kRivales; ++k) {
    const std::string name = "Enemigo" + std::to_string(k + 1);
    const Plaza p = RivalAt(k);
    out += R"(, {"name": ")" + name + R"(", "template": "CocheIA", "position": [)" +
           std::to_string(p.at.x) + ", " + std::to_string(p.at.y) + R"(], "rotation": )" +
           std::to_string(p.grados) + R"(, "overrides": {
      "CocheAI4": {"Camino": "Camino", "TotalVueltas": 100000, "maxVelocidad": )" +
           std::to_string(7.0f + 0.5f * static_cast<float>(k)) + R"(},
      "Sombra:SombraFollow": {"target": ")" +
           name + R"("}}})";
  }
  return out;
}

// The same names as in RivalesJson and in GameRace's lookup; all three must change together.
std::string EnemigosJson() {
  std::string out;
  for (int k = 0; k < kRivales; ++k)
    out += std::string(k ? ", " : "") + "\"Enemigo" + std::to_string(k + 1) + "\"";
  return "[" + out + "]";
}

// Steers the player car towards its next waypoint through the "Horizontal" axis.
struct Piloto : Component {
  Car2DController* coche = nullptr;
  std::vector<Vec2> puntos;
  // Copies the waypoint positions once, so later moves of a waypoint would go unnoticed. The
  // object needs a Car2DController, and its path must hold at least one waypoint, since Frame
  // divides by the number of points.
  void Started() override {
    coche = GetObject().Get<Car2DController>();
    for (const WayPoint* wp : coche->Path()) {
      const Vec3 p = wp->GetTransform().Position();
      puntos.emplace_back(p.x, p.y);
    }
  }
  void Frame(float) override {
    // Wraps the index, so that 12 with twelve points means waypoint 0 again.
    const auto i = static_cast<std::size_t>(coche->CurrentPathObj) % puntos.size();
    const Vec3 p = GetTransform().Position();
    const Vec3 up = GetTransform().Up();
    const Vec2 a = puntos[i] - Vec2(p.x, p.y);
    // Signed angle from the nose to the waypoint, from the cross and dot products; positive means
    // that the target is to the left. With the nose at (0, 1) and the target at (-1, 1) from the
    // car, both products are 1 and the angle is 0.785.
    const float error = std::atan2(up.x * a.y - up.y * a.x, up.x * a.x + up.y * a.y);
    // The sign is turned, so a target on the left gives a negative axis. Steering is proportional
    // up to 0.5 radians and full beyond: 0.785 gives -1.57, clamped to -1.
    GetWorld().GetInput().SetVirtualAxis("Horizontal", std::clamp(-error / 0.5f, -1.0f, 1.0f));
  }
};

// Builds the scene as one JSON text. Components refer to each other by object name or path, such
// as "Interfaz/Mensaje" or "Camino", so renaming an object means changing its references too.
std::string RaceJson() {
  std::string waypoints;
  for (int i = 0; i < kWaypoints; ++i) {
    const Vec2 p = WaypointAt(i);
    // The boxes are not rotated. Neighbouring centres differ by at least 6.2 units along x or y,
    // so the 6 x 6 triggers do not overlap; larger ones could be entered two at a time.
    waypoints += std::string(i ? "," : "") + R"({"name": "WP)" + std::to_string(i) +
                 R"(", "position": [)" + std::to_string(p.x) + ", " + std::to_string(p.y) +
                 R"(], "components": [{"type": "BoxCollider", "size": [6, 6], "isTrigger": true},
                 {"type": "WayPoint", "distancia": 3, "currentWP": )" +
                 std::to_string(i) + "}]}";
  }
  std::string textos;
  // Each text ends with a comma, which is valid because BarraTurbo always follows in the same
  // list.
  for (const char* t : {"TextoVueltas", "TextoVueltas2", "TextoTiempo", "TextoTiempo2", "TextoPos",
                        "TextoPos2", "TextoInicio", "TextoInicio (1)"})
    textos += R"({"name": ")" + std::string(t) + R"(", "components": [{"type": "UiText"}]},)";
  return R"({"objects": [
    {"name": "EstadoJuego", "components": [{"type": "EstadoJuego", "sonido": true, "Nivel": 1,
      "bloqueados": [false, true], "completados": [false, false],
      "arrayNombres": ["coche_rojo"], "materiales": ["blanco", "llama_rojo"],
      "arraySpeed": [10], "arrayGiro": [10], "arrayDrift": [8], "arrayNitro": [10],
      "arrayDamage": [5]}]},
    {"name": "Camara", "tag": "MainCamera", "position": [0, 0, -10], "components": [
      {"type": "Camera"},
      {"type": "MostrarMensaje", "Mensaje": "Interfaz/Mensaje",
       "BarraMensaje": "Interfaz/BarraMensaje"},
      {"type": "Fade", "fade": "Interfaz/Negro"},
      {"type": "CameraFollow", "target": "Coche", "pos": "Coche/Persecucion"}]},
    {"name": "Interfaz", "components": [{"type": "UiCanvas"}], "children": [)" +
         textos + R"(
      {"name": "BarraTurbo", "components": [{"type": "UiImage", "picture": "barra"}]},
      {"name": "Negro", "components": [{"type": "UiImage", "size": [1280, 720]}]},
      {"name": "Mensaje", "components": [{"type": "UiText"},
        {"type": "UIMover", "posNoVisible": [0, 1000, 0], "posVisible": [0, 200, 0]}]},
      {"name": "BarraMensaje", "components": [{"type": "UiImage", "picture": "barra"},
        {"type": "UIMover", "posNoVisible": [0, 1000, 0], "posVisible": [0, 160, 0]}]}]},
    {"name": "Muros", "children": [
      {"name": "Exterior", "components": [{"type": "ChainCollider", "loop": true, "points": )" +
         PointsJson(kRadioExterior) + R"(}, {"type": "ColisionDura"}]},
      {"name": "Interior", "components": [{"type": "ChainCollider", "loop": true, "points": )" +
         PointsJson(kRadioInterior) + R"(}, {"type": "ColisionDura"}]}]},
    {"name": "Camino", "children": [)" +
         waypoints + R"(]},
    {"name": "Coche", "template": "Coche", "position": [17, 0], "overrides": {
      "Car2DController": {"pathGroup": "Camino", "HaciaAtras": false, "TotalVueltas": 100000,
        "barraTurbo": "Interfaz/BarraTurbo", "Enemigos": )" +
         EnemigosJson() + R"(}}})" + RivalesJson() + R"(
  ]})";
}

// Builds the full game scene and keeps plain pointers to the player's and rivals' controllers for
// reading laps. They point into `world`, so they are good only as long as this object lives.
struct GameRace {
  EngineWorld world{Settings()};
  Car2DController* car = nullptr;
  std::vector<CocheAI4*> rivales;
  GameRace() {
    // The scene names its components by type, so the game's types are registered before the loader
    // builds it.
    RegisterGameTypes(world.Types());
    world.Types().Add<Piloto>("Piloto");
    SceneLoader loader(world, "bench_race.json");
    world.BeginBatch();
    loader.Build(SceneLoader::ParseText(RaceJson(), "bench_race.json"));
    world.EndBatch();
    // The lookups are not checked for null: the names must match those written by RaceJson and
    // RivalesJson.
    Object* coche = world.Find("Coche");
    car = coche->Get<Car2DController>();
    // Added in code, since the car comes from its template; the controller that the pilot looks up
    // is already on the object.
    coche->Add<Piloto>();
    for (int k = 0; k < kRivales; ++k)
      rivales.push_back(world.Find("Enemigo" + std::to_string(k + 1))->Get<CocheAI4>());
  }
};

// The bare engine: the same walls, triggers and car body, thrust and a steady turn.
struct BareRace {
  EngineWorld world{Settings()};
  BareRace() {
    world.BeginBatch();
    for (float r : {kRadioExterior, kRadioInterior}) {
      auto& walls = world.CreateObject("Muro").Add<ChainCollider>();
      walls.SetPoints(Ring(r));
      walls.SetLoop(true);
    }
    for (int i = 0; i < kWaypoints; ++i) {
      Object& wp = world.CreateObject("WP" + std::to_string(i));
      const Vec2 p = WaypointAt(i);
      wp.GetTransform().SetPosition(Vec3(p.x, p.y, 0));
      auto& box = wp.Add<BoxCollider>();
      box.SetSize(Vec2(6, 6));
      box.SetTrigger(true);
    }
    // k = -1 stands for the player's car at (17, 0); 0 to 3 are the rivals, placed by RivalAt just
    // as in the game scene.
    for (int k = -1; k < kRivales; ++k) {
      Object& car = world.CreateObject(k < 0 ? "Coche" : "Enemigo" + std::to_string(k + 1));
      const Plaza p = k < 0 ? Plaza{Vec2(kRadioLinea, 0), 0} : RivalAt(k);
      car.GetTransform().SetPosition(Vec3(p.at.x, p.at.y, 0));
      car.GetTransform().SetRotation(RotationZ(p.grados));
      auto& body = car.Add<Body>();
      body.SetMass(5);
      body.SetLinearDrag(1.5f);
      body.SetAngularDrag(10);
      // Longer along y, the axis that SteadyDriver pushes along.
      car.Add<BoxCollider>().SetSize(Vec2(0.46f, 0.96f));
      car.Add<SteadyDriver>().giro = -60.0f;
    }
    world.EndBatch();
  }
};

// The time and allocation figures are averages over all iterations, while the laps are those of
// the last iteration. BareRace leaves both lap counts at 0.
struct Resultado {
  double segundosPorFrame = 0;
  double asignacionesPorPaso = 0;  // Once the race runs (after the start-up frames).
  int vueltas = 0;
  int vueltasRivales = 0;
};

// Runs one fresh race per iteration and times only its frames. Building is kept out with
// PauseTiming, and `seconds` also leaves out the race's destruction at the end of the loop body.
// BareRace and GameRace both go through here, so their frame times are comparable.
template <class Race>
Resultado RunRaces(benchmark::State& state) {
  Resultado r;
  double seconds = 0;
  std::uint64_t asignaciones = 0, pasos = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto race = std::make_unique<Race>();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    std::uint64_t antes = 0, pasosAntes = 0;
    for (int f = 0; f < kFrames; ++f) {
      // The readings are taken before frame 360 runs, so the allocation figures cover frames 360
      // to 3599, or 54 simulated seconds. kFramesArranque must stay below kFrames; otherwise both
      // starting values remain 0 and earlier allocations are counted too.
      if (f == kFramesArranque) {
        antes = AllocationCount();
        pasosAntes = race->world.GetClock().StepCount();
      }
      race->world.RunFrame(kFrame);
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    asignaciones += AllocationCount() - antes;
    // Steps come from the world's clock instead of being assumed equal to frames.
    pasos += race->world.GetClock().StepCount() - pasosAntes;
    // Has to be `if constexpr`: BareRace has no car or rivales, so an ordinary `if` would not
    // compile for it.
    if constexpr (std::is_same_v<Race, GameRace>) {
      r.vueltas = race->car->Vueltas;
      r.vueltasRivales = 0;
      for (const CocheAI4* ia : race->rivales) r.vueltasRivales += ia->vueltas;
    }
  }
  // 60.0 is kFrames times kFrame and must follow them if they change. Two iterations in 4 seconds
  // give 120 / 4 = 30 simulated seconds per second.
  const double simulated = 60.0 * static_cast<double>(state.iterations());
  state.counters["sim_s_per_wall_s"] = simulated / seconds;
  r.asignacionesPorPaso =
      pasos ? static_cast<double>(asignaciones) / static_cast<double>(pasos) : 0;
  state.counters["allocs_per_step"] = r.asignacionesPorPaso;
  r.segundosPorFrame =
      seconds / (static_cast<double>(kFrames) * static_cast<double>(state.iterations()));
  return r;
}

void BM_BareEngineRace(benchmark::State& state) {
  BareSecondsPerFrame() = RunRaces<BareRace>(state).segundosPorFrame;
}
// Comes before BM_SinglePlayerRace so that, in the default order, the bare time is ready for the
// ratio.
BENCHMARK(BM_BareEngineRace)->Unit(benchmark::kMillisecond);

void BM_SinglePlayerRace(benchmark::State& state) {
  const Resultado r = RunRaces<GameRace>(state);
  state.counters["laps_in_60_s"] = r.vueltas;
  // The sum over the four rivals, whereas laps_in_60_s is the player's alone.
  state.counters["ai_laps_in_60_s"] = r.vueltasRivales;
  // Skips the ratio when the bare benchmark was filtered out, which also avoids dividing by zero.
  if (BareSecondsPerFrame() > 0.0)
    state.counters["ratio_vs_bare"] = r.segundosPorFrame / BareSecondsPerFrame();
}
BENCHMARK(BM_SinglePlayerRace)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace derrape::bench

BENCHMARK_MAIN();
