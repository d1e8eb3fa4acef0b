#include <gtest/gtest.h>

#include "engine/render/Trail.h"
#include "engine/setup/EngineWorld.h"

using namespace derrape;

namespace {

constexpr float kFrame = 0.125f;

// A component that drives its object one unit along x per frame, before the trail records.
struct Driver : Component {
  void Frame(float) override {
    Vec3 p = GetTransform().Position();
    GetTransform().SetPosition(p + Vec3(1, 0, 0));
  }
};

struct Fixture {
  EngineWorld world;
  Object& car = world.CreateObject("Coche");
  Trail& trail = car.Add<Trail>();
  Fixture() { car.Add<Driver>(); }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.RunFrame(kFrame);
  }
};

}  // namespace

TEST(Trail, PointCountFollowsItsLifetime) {
  Fixture f;
  f.trail.time = 1.0f;
  for (int frame = 1; frame <= 10; ++frame) {
    f.Run(1);
    EXPECT_EQ(f.trail.PointCount(), std::min(frame, 8)) << "frame " << frame;
  }
  // Newest first, at where the car is now; the oldest a lifetime short of a second back.
  EXPECT_EQ(f.trail.Point(0).position, Vec3(10, 0, 0));
  EXPECT_EQ(f.trail.Point(7).position, Vec3(3, 0, 0));
  EXPECT_FLOAT_EQ(f.trail.Point(7).age, 0.875f);

  f.trail.time = 0.5f;  // A shorter trail.
  f.Run(1);
  EXPECT_EQ(f.trail.PointCount(), 4);

  f.trail.emitting = false;
  f.Run(3);
  EXPECT_EQ(f.trail.PointCount(), 1);
  f.Run(1);
  EXPECT_EQ(f.trail.PointCount(), 0);
}

TEST(Trail, FullRingDropsTheOldestAndClearEmptiesIt) {
  Fixture f;
  f.trail.time = 100.0f;
  f.trail.maxPoints = 4;
  f.Run(6);
  ASSERT_EQ(f.trail.PointCount(), 4);
  EXPECT_EQ(f.trail.Point(0).position, Vec3(6, 0, 0));
  EXPECT_EQ(f.trail.Point(3).position, Vec3(3, 0, 0));
  f.trail.Clear();
  EXPECT_EQ(f.trail.PointCount(), 0);
  f.Run(1);
  ASSERT_EQ(f.trail.PointCount(), 1);
  EXPECT_EQ(f.trail.Point(0).position, Vec3(7, 0, 0));
}

TEST(Trail, MinDistanceSkipsPointsUntilTheObjectMovedFarEnough) {
  EngineWorld world;
  Object& car = world.CreateObject("Coche");
  Trail& trail = car.Add<Trail>();
  trail.time = 100.0f;
  trail.minDistance = 1.5f;
  for (float x : {0.0f, 1.0f, 2.0f, 3.0f, 3.25f}) {
    car.GetTransform().SetPosition(Vec3(x, 0, 0));
    world.RunFrame(kFrame);
  }
  ASSERT_EQ(trail.PointCount(), 2);  // At 0 and 2; 1, 3 and 3.25 are too close to the last.
  EXPECT_EQ(trail.Point(0).position, Vec3(2, 0, 0));
  EXPECT_EQ(trail.Point(1).position, Vec3(0, 0, 0));
}
