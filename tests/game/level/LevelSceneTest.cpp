// The level scenes through the real loop: every "Pista" + n loads with its track, car, HUD and
// camera; a scene started directly brings in the game state; the bridge's layers keep the two
// roads apart; a scripted driver laps every track; and a whole race won end to end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "../GameWorld.h"
#include "../LevelRun.h"
#include "engine/core/World.h"
#include "engine/path/Path.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/store/Store.h"
#include "engine/ui/UiText.h"
#include "game/car/Car2DController.h"
#include "game/level/LevelScene.h"
#include "game/level/TrackBuilder.h"
#include "game/opponents/Sangre.h"
#include "game/opponents/TargetWalker.h"
#include "game/state/EstadoJuego.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

struct LevelWorld {
  LevelWorld() { RegisterLevelScenes(g.world(), LevelContentForTests()); }
  World& w() { return g.world(); }
  EstadoJuego* Estado() {
    Object* o = w().Find("EstadoJuego");
    return o ? o->Get<EstadoJuego>() : nullptr;
  }
  GameWorld g;
};

TEST(LevelScenes, EveryLevelLoadsWithItsTrackCarHudAndCamera) {
  for (const LevelRow& row : LevelContentForTests()->rows) {
    SCOPED_TRACE(row.scene);
    LevelWorld lw;
    ASSERT_NO_THROW(lw.w().LoadSceneNow(row.scene));
    lw.g.Run(3);
    ASSERT_NE(lw.Estado(), nullptr);
    EXPECT_EQ(lw.Estado()->Nivel, row.nivel);
    const TrackData& track = LevelContentForTests()->tracks.find(row.track)->second;
    Object* camino = lw.w().Find(kGrupoCamino);
    ASSERT_NE(camino, nullptr);
    EXPECT_EQ(camino->ChildCount(), track.geometry.waypoints.size());
    Object* coche = lw.w().Find("Coche");
    ASSERT_NE(coche, nullptr);
    EXPECT_EQ(coche->Tag(), "Player");
    EXPECT_EQ(lw.w().Layers().Name(coche->Layer()), kCapaSuelo);
    for (const char* text : {"TextoVueltas", "TextoVueltas2", "TextoTiempo", "TextoTiempo2",
                             "TextoPos", "TextoPos2", "TextoInicio", "TextoInicio (1)"}) {
      Object* o = lw.w().Find(text);
      EXPECT_TRUE(o && o->Get<UiText>()) << text;
    }
    EXPECT_NE(lw.w().FindWithTag("MainCamera"), nullptr);
  }
}

// A layout's walks become a path and a pedestrian each, standing on the walk's first node,
// with the waits registered on the path.
TEST(LevelScenes, PedestriansWalkThePathsOfTheirLayout) {
  LevelWorld lw;
  lw.w().LoadSceneNow("Pista4");  // horquilla: a crossing and a walk beside the top straight.
  lw.g.Run(1);
  const TrackLayout& layout = LevelContentForTests()->tracks.find("horquilla")->second.layout;
  ASSERT_EQ(layout.pedestrians.size(), 2u);
  for (std::size_t i = 0; i < layout.pedestrians.size(); ++i) {
    SCOPED_TRACE(i);
    const PedestrianWalk& walk = layout.pedestrians[i];
    Object* peaton = lw.w().Find("Circuito/Peatones/Peaton" + std::to_string(i));
    ASSERT_NE(peaton, nullptr);
    const TargetWalker* walker = peaton->Get<TargetWalker>();
    ASSERT_NE(walker, nullptr);
    ASSERT_NE(walker->m_pathController, nullptr);
    EXPECT_EQ(&walker->m_pathController->GetObject(),
              lw.w().Find("Circuito/Peatones/Camino" + std::to_string(i)));
    ASSERT_EQ(walker->m_list.size(), walk.points.size());
    EXPECT_EQ(Vec2(walker->m_list.back()), walk.points.back());
    EXPECT_TRUE(walker->m_return);
    EXPECT_FLOAT_EQ(walker->m_speed, walk.speed);
    EXPECT_EQ(Vec2(peaton->GetTransform().Position()), walk.points.front());
    for (const PathNodeSettings& s : walk.waits) {
      const PathNodeSettings* found = walker->m_pathController->NodeSettings(s.node);
      ASSERT_NE(found, nullptr);
      EXPECT_FLOAT_EQ(found->waitTime, s.waitTime);
    }
    EXPECT_NE(peaton->Get<Sangre>(), nullptr);
  }
  // The crossing (walk 0) is marked on the road, every stripe on the tarmac; the walk beside
  // the road (walk 1) has none.
  const Object* paso = lw.w().Find("Circuito/Peatones/Paso0");
  ASSERT_NE(paso, nullptr);
  EXPECT_GE(paso->ChildCount(), 4u);
  const TrackGeometry& g = LevelContentForTests()->tracks.find("horquilla")->second.geometry;
  for (const auto& raya : paso->Children()) {
    const Vec2 p(raya->GetTransform().Position());
    float best = 1e30f;
    for (std::size_t s = 0; s < g.centre.size(); ++s)
      best = std::min(best,
                      DistanceToSegment(p, g.centre[s].at, g.centre[(s + 1) % g.centre.size()].at));
    EXPECT_LT(best, 0.5f * layout.width) << raya->Name();
  }
  EXPECT_EQ(lw.w().Find("Circuito/Peatones/Paso1"), nullptr);
}

TEST(LevelScenes, GameStateIsBroughtInOnlyWhenMissing) {
  LevelWorld lw;
  lw.w().LoadSceneNow("Pista7");
  lw.g.Run(1);
  EstadoJuego* estado = lw.Estado();
  ASSERT_NE(estado, nullptr);
  EXPECT_EQ(estado->Nivel, 7);
  EXPECT_EQ(estado->arrayNombres.size(), 6u);  // The first scene's tables came with it.
  EXPECT_TRUE(lw.w().Find("EstadoJuego")->SurvivesLoad());
  // Entering another level keeps the game state there is, with the level the menu chose.
  estado->Nivel = 3;
  lw.w().LoadSceneNow("Pista9");
  lw.g.Run(1);
  EXPECT_EQ(lw.Estado(), estado);
  EXPECT_EQ(lw.Estado()->Nivel, 3);
}

TEST(LevelScenes, DeckAndGroundDoNotCollide) {
  LevelWorld lw;
  lw.w().LoadSceneNow("Pista7");  // The figure of eight.
  const LayerTable& layers = lw.w().Layers();
  const int suelo = *layers.Find(kCapaSuelo), puente = *layers.Find(kCapaPuente);
  EXPECT_FALSE(layers.Collide(suelo, puente));
  EXPECT_TRUE(layers.Collide(suelo, suelo));
  EXPECT_TRUE(layers.Collide(puente, puente));
}

// A box slides straight through the crossing along each road in turn: on its own road's layer
// it passes the other road's walls.
TEST(LevelScenes, EachRoadPassesTheOtherAtTheBridge) {
  const TrackGeometry& g = LevelContentForTests()->tracks.find("ocho")->second.geometry;
  // The deck's middle point is right over the crossing of the figure of eight.
  std::size_t first = 0, last = 0;
  for (std::size_t s = 0; s < g.centre.size(); ++s) {
    if (g.centre[s].deck) {
      if (!first) first = s;
      last = s;
    }
  }
  const CentrePoint& over = g.centre[(first + last) / 2];
  for (bool onDeck : {true, false}) {
    SCOPED_TRACE(onDeck ? "deck" : "ground");
    LevelWorld lw;
    lw.w().LoadSceneNow("Pista7");
    // The ground road crosses at the same place; find its direction there.
    Vec2 dir = over.dir;
    if (!onDeck) {
      float best = 1e9f;
      for (const CentrePoint& c : g.centre) {
        const float d = glm::length(c.at - over.at);
        if (!c.deck && d < best && std::fabs(glm::dot(c.dir, over.dir)) < 0.9f) {
          best = d;
          dir = c.dir;
        }
      }
    }
    Object& box = lw.w().CreateObject("Caja");
    box.SetLayer(onDeck ? kCapaPuente : kCapaSuelo);
    box.GetTransform().SetPosition(Vec3(over.at - dir * 8.0f, 0));
    auto& body = box.Add<Body>();
    box.Add<BoxCollider>().SetSize({0.4f, 0.4f});
    body.SetVelocity(dir * 8.0f);
    lw.g.Run(100);  // 2 s: 16 units, through the crossing and 8 beyond.
    const Vec2 end(box.GetTransform().Position());
    EXPECT_GT(glm::dot(end - over.at, dir), 6.0f);
  }
}

// Steers the real car through its real inputs towards the waypoints, two ahead of the last one
// passed, and counts the waypoints it passes in racing-line order.
struct ScriptedDriver {
  const TrackGeometry& g;
  std::size_t next = 0;  // The next waypoint to pass.
  int passed = 0;

  void Drive(World& w, Object& coche) {
    const Vec2 at(coche.GetTransform().Position());
    const WaypointPlace& wp = g.waypoints[next % g.waypoints.size()];
    const float a = wp.angle / 57.2957795f;
    const Vec2 dir(std::cos(a), std::sin(a));
    if (glm::dot(at - wp.at, dir) > 0 && glm::length(at - wp.at) < wp.across) {
      ++next;
      ++passed;
    }
    const Vec2 target = g.waypoints[(next + 1) % g.waypoints.size()].at;
    const Vec2 up(coche.GetTransform().Up());
    const Vec2 to = target - at;
    const float err = std::atan2(up.x * to.y - up.y * to.x, glm::dot(up, to)) * 57.2957795f;
    // "Horizontal" +1 turns right; a target on the left is a positive error.
    w.GetInput().SetVirtualAxis("Horizontal", std::clamp(-err / 12.0f, -1.0f, 1.0f));
  }
};

// Laps the track of level `base`, made a plain three-lap race, with the scripted driver, until
// one lap is complete; the number of waypoints passed in order.
int ScriptedLap(const LevelRow& base) {
  LevelRow row = base;
  row.kind = LevelKind::kRace;
  row.TotalVueltas = 3;
  LevelWorld lw;
  lw.w().Scenes().AddBuilder(
      "Prueba", [&row](World& w) { BuildLevelScene(w, *LevelContentForTests(), row); });
  lw.w().LoadSceneNow("Prueba");
  lw.g.Run(1);
  Object* coche = lw.w().Find("Coche");
  const TrackGeometry& g = LevelContentForTests()->tracks.find(row.track)->second.geometry;
  ScriptedDriver driver{g};
  const int laps = static_cast<int>(g.waypoints.size());
  for (int frame = 0; frame < 60 * 50 * 3 && driver.passed <= laps; ++frame) {
    EXPECT_EQ(lw.w().CurrentScene(), "Prueba");
    if (lw.w().CurrentScene() != "Prueba") break;
    driver.Drive(lw.w(), *coche);
    lw.w().RunFrame(kStep);
  }
  return driver.passed;
}

const LevelRow& FirstLevelOn(const std::string& track) {
  for (const LevelRow& row : LevelContentForTests()->rows) {
    if (row.track == track) return row;
  }
  return LevelContentForTests()->rows.front();
}

// Every track can be driven round: a scripted driver laps it through the car's own inputs.
TEST(LevelScenes, ScriptedDriverLapsEveryGroundTrack) {
  for (const auto& [name, track] : LevelContentForTests()->tracks) {
    if (!track.layout.bridges.empty()) continue;  // Below, with the layer changes.
    SCOPED_TRACE(name);
    EXPECT_GT(ScriptedLap(FirstLevelOn(name)), static_cast<int>(track.geometry.waypoints.size()));
  }
}

// Over the bridge and under it: the waypoints move the car onto the deck and off it again.
TEST(LevelScenes, ScriptedDriverLapsTheFigureOfEight) {
  const TrackGeometry& g = LevelContentForTests()->tracks.find("ocho")->second.geometry;
  EXPECT_GT(ScriptedLap(FirstLevelOn("ocho")), static_cast<int>(g.waypoints.size()));
}

// A whole race of level 1 (one lap of the oval) won by the scripted driver: the level is
// completed, the next one unlocked and the progress stored.
TEST(LevelScenes, ScriptedPlayerWinsLevelOne) {
  LevelWorld lw;
  lw.w().LoadSceneNow("Pista1");
  lw.g.Run(1);
  const TrackGeometry& g = LevelContentForTests()->tracks.find("ovalo")->second.geometry;
  ScriptedDriver driver{g};
  Object* coche = lw.w().Find("Coche");
  int frames = 0;
  for (; frames < 60 * 50 && lw.w().CurrentScene() == "Pista1"; ++frames) {
    driver.Drive(lw.w(), *coche);
    lw.w().RunFrame(kStep);
  }
  // The countdown (4 s), then a lap of about 20 s, then the fade-out.
  EXPECT_GT(frames, 20 * 50);
  EXPECT_GE(driver.passed, static_cast<int>(g.waypoints.size()));
  EXPECT_EQ(lw.w().CurrentScene(), "Inicio");
  ASSERT_NE(lw.Estado(), nullptr);
  EXPECT_TRUE(lw.Estado()->completados[0]);
  EXPECT_FALSE(lw.Estado()->bloqueados[1]);
  EXPECT_EQ(lw.w().GetStore().Get("Nivel0"), 1);
  EXPECT_EQ(lw.Estado()->mensaje1, LevelContentForTests()->rows[0].Mensaje1);
}

}  // namespace
