// Lets the autopilot race every track alone and prints its lap times and how often it touched
// a wall, to set the opponents' speeds against: derrape-laps [--laps N] [--car N] [--dt S]
// Each track is raced as a plain race of N laps (3 by default) on the scene of its first
// level, with no opponents; the lap times come from the game clock between lap ends. With
// LAPS_DEBUG set it traces every frame the car slides or touches a wall (LAPS_ALL: every frame).
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/setup/EngineWorld.h"
#include "game/GameTypes.h"
#include "game/car/Autopilot.h"
#include "game/car/Car2DController.h"
#include "game/level/LevelScene.h"
#include "game/state/EstadoJuego.h"

namespace derrape {
namespace {

// Counts the solid contacts that began between the car and the walls.
class WallHits : public Component {
 public:
  void CollisionEnter(const Collision& c) override {
    const Object* wall = c.other;
    if (wall && wall->Parent() && wall->Parent()->Name() == "Muros") ++hits;
  }
  int hits = 0;
};

float PointBox(Vec2 p, Vec2 half) {
  const Vec2 d = glm::max(glm::abs(p) - half, Vec2(0));
  return glm::length(d);
}

// Distance between the car's box (half sizes `half`, in its own frame) and the segment ab
// given in that frame.
float SegmentBox(Vec2 a, Vec2 b, Vec2 half) {
  if (PointBox(a, half) == 0 || PointBox(b, half) == 0) return 0;
  const std::array<Vec2, 4> corner{Vec2(-half.x, -half.y), Vec2(half.x, -half.y),
                                   Vec2(half.x, half.y), Vec2(-half.x, half.y)};
  float best = std::min(PointBox(a, half), PointBox(b, half));
  for (std::size_t i = 0; i < 4; ++i) {
    if (SegmentsCross(a, b, corner[i], corner[(i + 1) % 4])) return 0;
    best = std::min(best, DistanceToSegment(corner[i], a, b));
  }
  return best;
}

struct TrackRun {
  std::vector<float> laps;  // Seconds.
  int hits = 0;
  int touchingFrames = 0;
  int raceFrames = 0;
  float closest = 1e9f;
  float line = 0;  // Length of the line through the waypoints, world units.
};

TrackRun Race(const std::shared_ptr<const LevelContent>& content, const LevelRow& base, int laps,
              int car, float dt) {
  LevelRow row = base;
  row.kind = LevelKind::kRace;
  row.TotalVueltas = laps;
  WorldSettings settings;
  settings.contentDir = DERRAPE_CONTENT_DIR;
  EngineWorld world(settings);
  RegisterGameTypes(world.Types());
  world.Scenes().AddBuilder("Vueltas", [&](World& w) { BuildLevelScene(w, *content, row); });
  world.LoadSceneNow("Vueltas");
  if (car >= 0) world.Find("EstadoJuego")->Get<EstadoJuego>()->cocheSeleccionado = car;
  Object* coche = world.Find("Coche");
  auto& probe = coche->Add<WallHits>();
  const Car2DController* controller = coche->Get<Car2DController>();
  const EstadoJuego* estado = world.Find("EstadoJuego")->Get<EstadoJuego>();
  const TrackGeometry& geometry = content->tracks.find(row.track)->second.geometry;
  const Vec2 half(0.23f, 0.48f);

  Autopilot pilot;
  TrackRun run;
  float lapStart = -1;
  int lapsSeen = 0;
  for (int frame = 0; frame < 60 * 60 * 10 && lapsSeen < laps; ++frame) {
    pilot.Drive(world);
    world.RunFrame(dt);
    const float now = world.GetClock().GameTime();
    if (lapStart < 0 && estado->carreraIniciada) lapStart = now;
    if (lapStart < 0) continue;
    if (controller->Vueltas > lapsSeen) {
      lapsSeen = controller->Vueltas;
      run.laps.push_back(now - lapStart);
      lapStart = now;
    }
    ++run.raceFrames;
    const Transform& t = coche->GetTransform();
    const Vec2 at(t.Position()), up(t.Up()), right(t.Right());
    const std::string layer = world.Layers().Name(coche->Layer());
    auto local = [&](Vec2 p) { return Vec2(glm::dot(p - at, right), glm::dot(p - at, up)); };
    float nearest = 1e9f;
    for (const WallLine& wall : geometry.walls) {
      if (wall.layer != layer) continue;
      const std::size_t n = wall.points.size();
      for (std::size_t i = 0; i + 1 < n + (wall.loop ? 1 : 0); ++i) {
        const Vec2 a = wall.points[i], b = wall.points[(i + 1) % n];
        if (glm::length(a - at) > 20 && glm::length(b - at) > 20) continue;
        nearest = std::min(nearest, SegmentBox(local(a), local(b), half));
      }
    }
    run.closest = std::min(run.closest, nearest);
    if (nearest < 0.05f) ++run.touchingFrames;
    if (std::getenv("LAPS_DEBUG") &&
        (nearest < 0.05f || controller->derrapando || std::getenv("LAPS_ALL")))
      fmt::print(
          "  f{} at ({:.1f},{:.1f}) v {:.2f} top {:.1f} wp {} drift {} near {:.2f} sent h {:.2f} b "
          "{:.1f} t {}\n",
          frame, at.x, at.y, controller->velocidad, controller->VelocidadMaxima,
          controller->CurrentPathObj, controller->derrapando, nearest, pilot.Sent().horizontal,
          pilot.Sent().brake, pilot.Sent().turbo);
  }
  run.hits = probe.hits;
  const auto& wps = geometry.waypoints;
  for (std::size_t i = 0; i < wps.size(); ++i)
    run.line += glm::length(wps[(i + 1) % wps.size()].at - wps[i].at);
  return run;
}

}  // namespace
}  // namespace derrape

int main(int argc, char** argv) {
  using namespace derrape;
  int laps = 3, car = -1;
  float dt = 1.0f / 60;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--laps" && i + 1 < argc) {
      laps = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--car" && i + 1 < argc) {
      car = std::atoi(argv[++i]);
    } else if (a == "--dt" && i + 1 < argc) {
      dt = std::strtof(argv[++i], nullptr);
    } else {
      std::fprintf(stderr, "usage: derrape-laps [--laps N] [--car N] [--dt SECONDS]\n");
      return 2;
    }
  }
  const auto content = LoadLevelContent(DERRAPE_CONTENT_DIR);
  std::vector<std::string> done;
  for (const LevelRow& row : content->rows) {
    if (std::find(done.begin(), done.end(), row.track) != done.end()) continue;
    done.push_back(row.track);
    const TrackRun run = Race(content, row, laps, car, dt);
    std::string times;
    for (float s : run.laps) times += fmt::format(" {:.2f}", s);
    const float best =
        run.laps.empty() ? 0.0f : *std::min_element(run.laps.begin(), run.laps.end());
    fmt::print(
        "{:<11} {:<8} laps{} s | best {:.2f} s | line {:.0f} units, {:.2f} u/s on the best lap | "
        "wall hits {} | touching {:.1f}% of {} frames | closest {:.2f}\n",
        row.track, row.scene, times.empty() ? std::string(" none") : times, best, run.line,
        best > 0 ? run.line / best : 0.0f, run.hits,
        run.raceFrames ? 100.0 * run.touchingFrames / run.raceFrames : 0.0, run.raceFrames,
        run.closest);
  }
  return 0;
}
