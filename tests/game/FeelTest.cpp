// How the car feels as a player gets it: the game state gives the car its ratings and the car's
// own set-up applies the car tables, then time to top speed, the turbo's kick and how long a
// drift holds are measured in game time through the real loop. The numbers are printed so the
// choice can be reviewed; the checks hold the feel the game wants.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "CarScene.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

// The ratings of the cars a player can pick: those of the game state the game opens with.
std::vector<RatingsCoche> GameCars() {
  GameWorld g;
  g.world().LoadSceneNow("Portada");
  const Object* o = g.world().Find("EstadoJuego");
  const EstadoJuego* e = o ? o->Get<EstadoJuego>() : nullptr;
  EXPECT_NE(e, nullptr) << "Portada has no game state";
  std::vector<RatingsCoche> cars;
  for (int c = 0; e && c < static_cast<int>(e->arrayNombres.size()); ++c) {
    std::string problema;
    const auto r = RatingsDe(*e, c, problema);
    EXPECT_TRUE(r) << "car " << c << ": " << problema;
    if (r) cars.push_back(*r);
  }
  EXPECT_FALSE(cars.empty());
  return cars;
}

// The auto-throttle alone from rest: the first game time at which the speed reaches the top.
float TimeToTopSpeed(GameWorld& g, const CarRig& rig) {
  for (int i = 1; i <= 200; ++i) {
    g.Run(1);
    if (glm::length(rig.body->Velocity()) >= rig.car->VelocidadMaxima) return i * kStep;
  }
  return -1;
}

}  // namespace

TEST(Feel, EveryCarReachesItsTopSpeedWithinAboutASecondTheFasterOnesLater) {
  std::vector<RatingsCoche> cars = GameCars();
  std::sort(cars.begin(), cars.end(),
            [](const RatingsCoche& a, const RatingsCoche& b) { return a.speed < b.speed; });
  float previous = 0;
  int previousRating = 0;
  for (const RatingsCoche& r : cars) {
    GameWorld g;
    CarRig rig(g, PlayerCar(r));
    ASSERT_TRUE(SetUpFromRatings(g));
    const float t = TimeToTopSpeed(g, rig);
    std::printf("speed rating %2d: top %5.2f thrust %4.0f: top speed after %.2f s\n", r.speed,
                rig.car->VelocidadMaxima, rig.car->aceleracion, t);
    EXPECT_GT(t, 0.2f) << r.speed;  // Not instant: the car visibly picks up speed.
    EXPECT_LT(t, 1.2f) << r.speed;
    // A higher top speed takes longer to reach, so the faster cars feel heavier off the line.
    if (r.speed > previousRating) {
      EXPECT_GT(t, previous) << r.speed;
    }
    previous = t;
    previousRating = r.speed;
  }
}

TEST(Feel, TheTurboIsAClearKick) {
  GameWorld g;
  CarRig rig(g, PlayerCar(AllRated(10)));  // The quickest turbo charge.
  ASSERT_TRUE(SetUpFromRatings(g));
  g.Run(200);  // 4 s: at top speed, and the charge is past 100.
  const float top = rig.car->VelocidadMaxima;
  const float before = glm::length(rig.body->Velocity());
  ASSERT_NEAR(before, top, 0.2f);
  rig.car->ActivarTurbo();
  ASSERT_TRUE(rig.car->Turbo());
  float peak = before;
  int stepsToPeak = 0;
  int fast = 0;  // Steps spent clearly above the normal top speed.
  for (int i = 1; i <= 100; ++i) {
    g.Run(1);
    const float v = glm::length(rig.body->Velocity());
    if (v > peak) {
      peak = v;
      stepsToPeak = i;
    }
    if (v > top + 1.5f) ++fast;
  }
  std::printf("turbo from %.2f: peak %.2f after %.2f s, above %.2f for %.2f s\n", before, peak,
              stepsToPeak * kStep, top + 1.5f, fast * kStep);
  // Thrust is judged on the speed at the start of a step, so the kick overshoots the turbo
  // top speed of 17 by up to one step's gain before the drag takes over.
  EXPECT_GT(peak, 15.0f);
  EXPECT_LE(stepsToPeak * kStep, 0.15f);
  EXPECT_GT(fast * kStep, 0.3f);
}

TEST(Feel, DriftsHoldLongerWithTheHigherDriftRatings) {
  // The game's fastest car with each drift rating in turn: at top speed, full lock for 0.6 s,
  // then straight: how long the slide lasts afterwards.
  const std::vector<RatingsCoche> cars = GameCars();
  ASSERT_FALSE(cars.empty());
  const RatingsCoche fastest = *std::max_element(
      cars.begin(), cars.end(),
      [](const RatingsCoche& a, const RatingsCoche& b) { return a.speed < b.speed; });
  float previous = -1;
  for (int drift : {1, 5, 6, 9, 10}) {
    RatingsCoche r = fastest;
    r.drift = drift;
    GameWorld g;
    CarRig rig(g, PlayerCar(r));
    ASSERT_TRUE(SetUpFromRatings(g));
    g.Run(60);
    g.input().SetVirtualAxis("Horizontal", 1);
    g.Run(30);
    const float slideAtRelease = std::abs(rig.Sideways());
    const bool drifted = rig.car->derrapando;
    const float speedAtRelease = glm::length(rig.body->Velocity());
    g.input().SetVirtualAxis("Horizontal", 0);
    int held = 0;
    while (held < 500 && std::abs(rig.Sideways()) > rig.car->maxVelDrift) {
      g.Run(1);
      ++held;
    }
    std::printf(
        "drift rating %2d (driftFactor2 %.4f): sideways %.2f at speed %.2f after 0.6 s of lock "
        "(%s); the slide holds %.2f s after release\n",
        drift, rig.car->driftFactor2, slideAtRelease, speedAtRelease,
        drifted ? "drifting" : "gripping", held * kStep);
    // The lowest drift rating grips through the bend; every other one breaks into a drift.
    EXPECT_EQ(drifted, drift > 1) << drift;
    EXPECT_GT(held * kStep, previous) << drift;
    previous = held * kStep;
  }
  EXPECT_GT(previous, 1.0f);  // The best drifters slide through a whole bend.
}
