// How the car feels with the values chosen for mass, drag and shapes: time to top speed, the
// turbo's kick and how long a drift holds, measured in game time through the real loop. The
// numbers are printed so the choice can be reviewed; the checks hold the feel the game wants.
#include <gtest/gtest.h>

#include <cstdio>

#include "CarScene.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

// The auto-throttle alone from rest: the first game time at which the speed reaches the top.
float TimeToTopSpeed(float topSpeed, float thrust) {
  GameWorld g;
  CarRig rig(g);
  rig.car->VelocidadMaxima = topSpeed;
  rig.car->aceleracion = thrust;
  for (int i = 1; i <= 200; ++i) {
    g.Run(1);
    if (glm::length(rig.body->Velocity()) >= topSpeed) return i * kStep;
  }
  return -1;
}

}  // namespace

TEST(Feel, EveryRowOfTheSpeedTableReachesItsTopSpeedWithinAboutASecond) {
  struct Row {
    const char* rating;
    float topSpeed, thrust;
  };
  for (const Row& row :
       {Row{"1", 5.25f, 83}, Row{"6", 9.0f, 120}, Row{"10", 12.0f, 150}, Row{"other", 7.5f, 75}}) {
    const float t = TimeToTopSpeed(row.topSpeed, row.thrust);
    std::printf("speed rating %-5s top %5.2f thrust %4.0f: top speed after %.2f s\n", row.rating,
                row.topSpeed, row.thrust, t);
    EXPECT_GT(t, 0.3f) << row.rating;  // Not instant: the car visibly picks up speed.
    EXPECT_LT(t, 1.2f) << row.rating;
  }
}

TEST(Feel, TheTurboIsAClearKick) {
  GameWorld g;
  CarSceneOptions o;
  o.estado = R"("sonido": true, )" + RatingsFields(10);  // The quickest turbo charge.
  CarRig rig(g, o);
  rig.car->VelocidadMaxima = 9;
  rig.car->aceleracion = 120;
  g.Run(150);  // 3 s: at top speed, and the charge is at 100.
  const float before = glm::length(rig.body->Velocity());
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
    if (v > 10.5f) ++fast;
  }
  std::printf("turbo from %.2f: peak %.2f after %.2f s, above 10.5 for %.2f s\n", before, peak,
              stepsToPeak * kStep, fast * kStep);
  // Thrust is judged on the speed at the start of a step, so the kick overshoots the turbo
  // top speed of 17 by up to one step's gain before the drag takes over.
  EXPECT_GT(peak, 15.0f);
  EXPECT_LE(stepsToPeak * kStep, 0.15f);
  EXPECT_GT(fast * kStep, 0.3f);
}

TEST(Feel, DriftsHoldLongerWithTheHigherDriftRatings) {
  // At top speed, full lock for 0.6 s, then straight: how long the slide lasts afterwards.
  float previous = -1;
  for (float factor : {0.88f, 0.935f, 0.96f, 0.99f, 0.9999f}) {
    GameWorld g;
    CarRig rig(g);
    rig.car->VelocidadMaxima = 9;
    rig.car->aceleracion = 120;
    rig.car->giro = -115;
    rig.car->driftFactor2 = factor;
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
        "driftFactor2 %.4f: sideways %.2f at speed %.2f after 0.6 s of lock (%s); "
        "the slide holds %.2f s after release\n",
        factor, slideAtRelease, speedAtRelease, drifted ? "drifting" : "gripping", held * kStep);
    // The lowest drift rating grips through the bend; every other one breaks into a drift.
    EXPECT_EQ(drifted, factor > 0.9f) << factor;
    EXPECT_GT(held * kStep, previous) << factor;
    previous = held * kStep;
  }
  EXPECT_GT(previous, 1.0f);  // The best drifters slide through a whole bend.
}
