// A whole single-player race, headless: an oval of walls, twelve waypoint triggers, the player
// car from the real template driven round by a small autopilot, the HUD texts, and the main
// camera with its banner, fader and follow camera; 60 simulated seconds per iteration at 60
// frames a second (countdown included). Against it, in the same run, the bare engine steps the
// same bodies (walls, triggers, one car body) pushed by a one-line driver. Reports simulated
// seconds per wall-clock second and the ratio of the game's frame to the bare one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ChainCollider.h"
#include "game/GameTypes.h"
#include "game/car/Car2DController.h"
#include "game/track/WayPoint.h"

namespace derrape::bench {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kFrames = 60 * 60;  // 60 simulated seconds.
constexpr int kWaypoints = 12;
constexpr float kPi = 3.14159265f;
constexpr float kRadioInterior = 14, kRadioExterior = 20, kRadioLinea = 17;

double& BareSecondsPerFrame() {
  static double seconds = 0.0;
  return seconds;
}

WorldSettings Settings() {
  WorldSettings s;
  s.contentDir = DERRAPE_CONTENT_DIR;
  return s;
}

Vec2 OnCircle(float radius, int i, int n) {
  const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
  return Vec2(radius * std::cos(a), radius * std::sin(a));
}

std::vector<Vec2> Ring(float radius) {
  std::vector<Vec2> points;
  points.reserve(24);
  for (int i = 0; i < 24; ++i) points.push_back(OnCircle(radius, i, 24));
  return points;
}

std::string PointsJson(float radius) {
  std::string out;
  for (const Vec2& p : Ring(radius))
    out += (out.empty() ? "[" : ", [") + std::to_string(p.x) + ", " + std::to_string(p.y) + "]";
  return "[" + out + "]";
}

Vec2 WaypointAt(int i) { return OnCircle(kRadioLinea, i + 1, kWaypoints); }

// Steers the player car towards its next waypoint through the "Horizontal" axis.
struct Piloto : Component {
  Car2DController* coche = nullptr;
  std::vector<Vec2> puntos;
  void Started() override {
    coche = GetObject().Get<Car2DController>();
    for (const WayPoint* wp : coche->Path()) {
      const Vec3 p = wp->GetTransform().Position();
      puntos.emplace_back(p.x, p.y);
    }
  }
  void Frame(float) override {
    const auto i = static_cast<std::size_t>(coche->CurrentPathObj) % puntos.size();
    const Vec3 p = GetTransform().Position();
    const Vec3 up = GetTransform().Up();
    const Vec2 a = puntos[i] - Vec2(p.x, p.y);
    const float error = std::atan2(up.x * a.y - up.y * a.x, up.x * a.x + up.y * a.y);
    GetWorld().GetInput().SetVirtualAxis("Horizontal", std::clamp(-error / 0.5f, -1.0f, 1.0f));
  }
};

std::string RaceJson() {
  std::string waypoints;
  for (int i = 0; i < kWaypoints; ++i) {
    const Vec2 p = WaypointAt(i);
    waypoints += std::string(i ? "," : "") + R"({"name": "WP)" + std::to_string(i) +
                 R"(", "position": [)" + std::to_string(p.x) + ", " + std::to_string(p.y) +
                 R"(], "components": [{"type": "BoxCollider", "size": [6, 6], "isTrigger": true},
                 {"type": "WayPoint", "currentWP": )" +
                 std::to_string(i) + "}]}";
  }
  std::string textos;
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
         PointsJson(kRadioExterior) + R"(}]},
      {"name": "Interior", "components": [{"type": "ChainCollider", "loop": true, "points": )" +
         PointsJson(kRadioInterior) + R"(}]}]},
    {"name": "Camino", "children": [)" +
         waypoints + R"(]},
    {"name": "Coche", "template": "Coche", "position": [17, 0], "overrides": {
      "Car2DController": {"pathGroup": "Camino", "HaciaAtras": false, "TotalVueltas": 100000,
        "barraTurbo": "Interfaz/BarraTurbo"}}}
  ]})";
}

struct GameRace {
  World world{Settings()};
  Car2DController* car = nullptr;
  GameRace() {
    RegisterGameTypes(world.Types());
    world.Types().Add<Piloto>("Piloto");
    SceneLoader loader(world, "bench_race.json");
    world.BeginBatch();
    loader.Build(SceneLoader::ParseText(RaceJson(), "bench_race.json"));
    world.EndBatch();
    Object* coche = world.Find("Coche");
    car = coche->Get<Car2DController>();
    coche->Add<Piloto>();
  }
};

// The bare engine: the same walls, triggers and car body, thrust and a steady turn.
struct Driver : Component {
  Body* body = nullptr;
  void Started() override { body = GetObject().Get<Body>(); }
  void Step(float) override {
    const Vec3 up = GetTransform().Up();
    body->AddForce(Vec2(up.x, up.y) * 120.0f);
    body->SetAngularVelocity(-60.0f);
  }
};

struct BareRace {
  World world{Settings()};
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
    Object& car = world.CreateObject("Coche");
    car.GetTransform().SetPosition(Vec3(17, 0, 0));
    auto& body = car.Add<Body>();
    body.SetMass(5);
    body.SetLinearDrag(1.5f);
    body.SetAngularDrag(10);
    car.Add<BoxCollider>().SetSize(Vec2(0.46f, 0.96f));
    car.Add<Driver>();
    world.EndBatch();
  }
};

template <class Race>
double RunRaces(benchmark::State& state, int& laps) {
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto race = std::make_unique<Race>();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < kFrames; ++f) race->world.RunFrame(kFrame);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if constexpr (std::is_same_v<Race, GameRace>) laps = race->car->Vueltas;
  }
  const double simulated = 60.0 * static_cast<double>(state.iterations());
  state.counters["sim_s_per_wall_s"] = simulated / seconds;
  return seconds / (static_cast<double>(kFrames) * static_cast<double>(state.iterations()));
}

void BM_BareEngineRace(benchmark::State& state) {
  int laps = 0;
  BareSecondsPerFrame() = RunRaces<BareRace>(state, laps);
}
BENCHMARK(BM_BareEngineRace)->Unit(benchmark::kMillisecond);

void BM_SinglePlayerRace(benchmark::State& state) {
  int laps = 0;
  const double perFrame = RunRaces<GameRace>(state, laps);
  state.counters["laps_in_60_s"] = laps;
  if (BareSecondsPerFrame() > 0.0)
    state.counters["ratio_vs_bare"] = perFrame / BareSecondsPerFrame();
}
BENCHMARK(BM_SinglePlayerRace)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace derrape::bench

BENCHMARK_MAIN();
