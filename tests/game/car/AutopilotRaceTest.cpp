// Whole races through the real loop on the real level scenes: the autopilot wins a race level
// without touching a wall and the progress is stored; a car held still runs out of time on a
// timed level and nothing is stored; the same race gives the same input frame by frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../LevelRun.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/store/Store.h"
#include "game/car/Autopilot.h"
#include "game/car/Car2DController.h"
#include "game/level/LevelScene.h"
#include "game/state/EstadoJuego.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

constexpr float kFrame = 1.0f / 60;

const LevelRow& Row(const std::string& scene) { return LevelRowOf(scene); }

// Counts the solid contacts that began between its object and the track's walls.
class WallHits : public Component {
 public:
  void CollisionEnter(const Collision& c) override {
    if (c.other && c.other->Parent() && c.other->Parent()->Name() == "Muros") ++hits;
  }
  int hits = 0;
};

TEST(AutopilotRace, WinsARaceLevelCleanlyAndTheProgressIsStored) {
  for (const char* scene : {"Pista1", "Pista2", "Pista15"}) {  // Pista15: over the bridge.
    SCOPED_TRACE(scene);
    Level level(scene);
    ASSERT_EQ(Row(scene).kind, LevelKind::kRace);
    const auto* probe = &level.w().Find("Coche")->Add<WallHits>();
    Autopilot pilot;
    int frames = 0, hits = 0;
    for (; frames < 60 * 200 && level.w().CurrentScene() == scene; ++frames) {
      hits = probe->hits;  // The probe goes with the race scene.
      pilot.Drive(level.w());
      // Hands off the controls until the start, and while the game is paused.
      if (!level.Estado().carreraIniciada || level.Estado().pause) {
        EXPECT_EQ(pilot.Sent(), AutopilotControls{}) << frames;
      }
      level.w().RunFrame(kFrame);
      if (frames == 60 * 10) level.Estado().pause = true;
      if (frames == 60 * 11) level.Estado().pause = false;
    }
    ASSERT_EQ(level.w().CurrentScene(), "Inicio") << "after " << frames << " frames";
    EXPECT_EQ(hits, 0);
    level.RunToMenu(60 * 20, kFrame, &pilot);
    EXPECT_EQ(level.w().CurrentScene(), "Menu");
    EstadoJuego& estado = level.Estado();
    const int n = Row(scene).nivel;
    EXPECT_EQ(estado.mensaje1, Row(scene).Mensaje1);
    EXPECT_TRUE(estado.completados[static_cast<std::size_t>(n - 1)]);
    EXPECT_FALSE(estado.bloqueados[static_cast<std::size_t>(n)]);
    EXPECT_EQ(level.w().GetStore().Get("Nivel" + std::to_string(n - 1)), 1);
    // Out of the race the autopilot has let go of every control.
    EXPECT_EQ(pilot.Sent(), AutopilotControls{});
    EXPECT_EQ(level.w().GetInput().Axis("Horizontal"), 0);
    EXPECT_EQ(level.w().GetInput().Axis("Accelerate"), 0);
    EXPECT_FALSE(level.w().GetInput().Button("Turbo"));
  }
}

// Half the brake axis neither throttles nor brakes: the car stands on the grid until the clock
// of the timed level runs out (its opponents need longer than its 80 s for their two laps).
TEST(AutopilotRace, ACarHeldStillLosesATimedLevelAndNothingIsStored) {
  Level level("Pista14");
  ASSERT_EQ(Row("Pista14").kind, LevelKind::kTimed);
  level.w().GetInput().SetVirtualAxis("Brake/Reverse", 0.5f);
  // Frames of 0.1 s (five physics steps each) keep the level short to run.
  for (int f = 0; f < 1500 && level.w().CurrentScene() == "Pista14"; ++f) {
    level.w().RunFrame(0.1f);
    if (level.w().CurrentScene() == "Pista14") {
      // The opponents leaving the grid may nudge it, but it never gets round the track.
      ASSERT_EQ(level.w().Find("Coche")->Get<Car2DController>()->Vueltas, 0);
    }
  }
  ASSERT_EQ(level.w().CurrentScene(), "Inicio");
  // Not before the time ran out: the level gives 80 s after the 4 s countdown.
  EXPECT_GT(level.w().GetClock().GameTime(), 84.0);
  level.RunToMenu(200, 0.1f, nullptr);
  EXPECT_EQ(level.w().CurrentScene(), "Menu");
  EXPECT_EQ(level.Estado().mensaje1, "EVENT FAILED");
  EXPECT_EQ(level.Estado().mensaje2, "Time Over");
  EXPECT_TRUE(level.w().GetStore().All().empty());
}

// The jump, the oil and the cones of "salto" included: the same race, the same input.
TEST(AutopilotRace, TheSameRaceGivesTheSameInputFrameByFrame) {
  auto run = [] {
    Level level("Pista8");
    level.w().GetInput().StartRecording();
    Autopilot pilot;
    for (int f = 0; f < 60 * 30; ++f) {
      pilot.Drive(level.w());
      level.w().RunFrame(kFrame);
    }
    const Object* coche = level.w().Find("Coche");
    const Vec3 at = coche->GetTransform().Position();
    return level.w().GetInput().RecordedScript() + std::to_string(at.x) + "," +
           std::to_string(at.y) + "," + std::to_string(coche->Get<Car2DController>()->ContadorWP);
  };
  const std::string first = run();
  EXPECT_EQ(first, run());
  EXPECT_NE(first.find("Turbo"), std::string::npos);  // It drove: the turbo was fired.
}

// The autopilot keeps the car and the game state it found between frames: it lets go when the
// car is switched off or goes in the middle of a scene, and one autopilot driving a second world
// (made where the first one was) drives that world's car, not what it kept from the first.
TEST(AutopilotRace, LetsGoWhenItsCarGoesAndFindsTheCarOfAnotherWorld) {
  Autopilot pilot;
  auto raceUntilDriving = [&](Level& level) {
    for (int f = 0; f < 60 * 8 && pilot.Sent().accelerate == 0; ++f) {
      pilot.Drive(level.w());
      level.w().RunFrame(kFrame);
    }
    return pilot.Sent().accelerate != 0;
  };
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    auto level = std::make_unique<Level>("Pista1");
    ASSERT_TRUE(raceUntilDriving(*level));
    Object& coche = *level->w().Find("Coche");
    coche.SetActive(false);
    pilot.Drive(level->w());
    EXPECT_EQ(pilot.Sent(), AutopilotControls{});
    coche.SetActive(true);
    pilot.Drive(level->w());
    EXPECT_NE(pilot.Sent(), AutopilotControls{});
    level->w().Destroy(coche);
    level->w().RunFrame(kFrame);  // The car's memory goes at the end of this frame.
    pilot.Drive(level->w());
    EXPECT_EQ(pilot.Sent(), AutopilotControls{});
  }
}

// What the autopilot keeps of the line it drives follows the line: one that drove another level
// first (and then let go, its car gone) gives frame by frame the input a new autopilot gives on
// the same race.
TEST(AutopilotRace, KeptLineFollowsTheLevel) {
  Autopilot used;
  {
    Level first("Pista1");
    for (int f = 0; f < 60 * 6; ++f) {
      used.Drive(first.w());
      first.w().RunFrame(kFrame);
    }
    ASSERT_NE(used.Sent(), AutopilotControls{});
    first.w().Find("Coche")->SetActive(false);
    used.Drive(first.w());
    ASSERT_EQ(used.Sent(), AutopilotControls{});
  }
  Level mine("Pista2");
  Level theirs("Pista2");
  Autopilot fresh;
  int driven = 0;
  for (int f = 0; f < 60 * 20; ++f) {
    SCOPED_TRACE(f);
    used.Drive(mine.w());
    fresh.Drive(theirs.w());
    ASSERT_EQ(used.Sent(), fresh.Sent());
    driven += used.Sent() != AutopilotControls{} ? 1 : 0;
    mine.w().RunFrame(kFrame);
    theirs.w().RunFrame(kFrame);
  }
  EXPECT_GT(driven, 60 * 10);
}

}  // namespace
