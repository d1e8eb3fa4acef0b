// The autopilot's decisions on small lines: where it steers, when it throttles, coasts or
// brakes, when it fires the turbo, and how it keeps to its own stretch where the line crosses
// itself.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numbers>
#include <vector>

#include "game/car/Autopilot.h"
#include "game/car/LineIndex.h"

using namespace derrape;

namespace {

// A closed line: a long straight along +x from (0, 0) to (length, 0), every 5 units, then a
// half circle of `radius` back to a return straight along y = 2 * radius.
std::vector<Vec2> Hairpin(float length, float radius) {
  std::vector<Vec2> line;
  for (float x = 0; x <= length; x += 5) line.emplace_back(x, 0);
  for (int k = 1; k < 8; ++k) {
    const float a = -std::numbers::pi_v<float> / 2 + std::numbers::pi_v<float> * k / 8;
    line.emplace_back(length + radius * std::cos(a), radius + radius * std::sin(a));
  }
  for (float x = length; x >= 0; x -= 5) line.emplace_back(x, 2 * radius);
  for (int k = 1; k < 8; ++k) {
    const float a = std::numbers::pi_v<float> / 2 + std::numbers::pi_v<float> * k / 8;
    line.emplace_back(radius * std::cos(a), radius + radius * std::sin(a));
  }
  return line;
}

// The car of the first car set-up: top speed 5, full turn 121 degrees a second.
AutopilotCar CarAt(Vec2 at, float speed, Vec2 up = {1, 0}) {
  AutopilotCar car;
  car.position = at;
  car.up = glm::normalize(up);
  car.speed = speed;
  car.topSpeed = 5;
  car.turnRate = -121;
  car.nextWaypoint = static_cast<int>(at.x / 5) + 1;  // On the first straight.
  return car;
}

struct SteerCase {
  const char* what;
  Vec2 at;
  Vec2 up;
  int sign;  // Of "Horizontal": -1 left, 0 none, +1 right.
};

TEST(AutopilotSteering, TurnsTowardsTheLine) {
  const auto line = Hairpin(100, 6);
  const SteerCase cases[] = {
      {"on the line, along it", {30, 0}, {1, 0}, 0},
      {"right of the line", {30, -1.5f}, {1, 0}, -1},
      {"left of the line", {30, 1.5f}, {1, 0}, +1},
      {"nose to the right", {30, 0}, {1, -0.5f}, -1},
      {"nose to the left", {30, 0}, {1, 0.5f}, +1},
      // Facing back, the shorter way round is on the side the nose already points to.
      {"facing back, nose turned right", {30, 0}, {-1, 0.3f}, +1},
      {"facing back, nose turned left", {30, 0}, {-1, -0.3f}, -1},
  };
  for (const SteerCase& c : cases) {
    SCOPED_TRACE(c.what);
    Autopilot pilot;
    const AutopilotControls out = pilot.Decide(CarAt(c.at, 4, c.up), line);
    if (c.sign == 0) {
      EXPECT_EQ(out.horizontal, 0);
    } else {
      EXPECT_EQ(out.horizontal > 0 ? 1 : -1, c.sign) << out.horizontal;
      // The car takes no steering of 0.25 or less.
      EXPECT_GT(std::abs(out.horizontal), 0.25f);
    }
  }
  // Facing back the turn is at full lock.
  Autopilot pilot;
  EXPECT_EQ(std::abs(pilot.Decide(CarAt({30, 0}, 4, {-1, 0.3f}), line).horizontal), 1.0f);
}

// A small correction is paid in steps the car answers to, and on average is what it wished.
TEST(AutopilotSteering, SmallCorrectionsComeAsStepsAboveTheDeadZone) {
  const auto line = Hairpin(100, 6);
  Autopilot pilot;
  const AutopilotCar car = CarAt({30, -0.15f}, 4);
  float sum = 0;
  int steps = 0;
  for (int frame = 0; frame < 30; ++frame) {
    const float h = pilot.Decide(car, line).horizontal;
    EXPECT_TRUE(h == 0 || std::abs(h) > 0.25f) << h;
    EXPECT_LE(h, 0);
    sum += h;
    steps += h != 0;
  }
  EXPECT_GT(steps, 0);
  EXPECT_LT(steps, 30);  // Not held, or it would turn far more than wished.
  // The wish itself, for comparison: the same car with the small steps turned off.
  AutopilotTuning fine;
  fine.steerStep = 0;
  Autopilot exact(fine);
  const float wish = exact.Decide(car, line).horizontal;
  EXPECT_NEAR(sum, 30 * wish, 0.31f);
}

struct SpeedCase {
  const char* what;
  float x;  // On the first straight, heading +x; the hairpin starts at x = 100.
  float speed;
  float topSpeed;
  float accelerate;
  float brake;
};

TEST(AutopilotSpeed, ThrottlesCoastsAndBrakesForTheBendsAhead) {
  const auto line = Hairpin(100, 1.8f);
  const SpeedCase cases[] = {
      {"far from the hairpin", 20, 5, 5, -1, 0},
      {"near the hairpin, slow", 97, 2, 5, -1, 0},
      {"near the hairpin, fast", 97, 8, 17, 0, 1},
      {"after a turbo, close to the hairpin", 90, 17, 17, 0, 1},
      // Drag alone takes the speed off before the bend.
      {"after a turbo, well before the hairpin", 75, 17, 17, -1, 0},
      {"after a turbo, far from the hairpin", 10, 17, 17, -1, 0},
  };
  for (const SpeedCase& c : cases) {
    SCOPED_TRACE(c.what);
    Autopilot pilot;
    AutopilotCar car = CarAt({c.x, 0}, c.speed);
    car.topSpeed = c.topSpeed;
    const AutopilotControls out = pilot.Decide(car, line);
    EXPECT_EQ(out.accelerate, c.accelerate);
    EXPECT_EQ(out.brake, c.brake);
  }
}

// One autopilot asked for cars that turn at different rates, on the same line, plans each by
// its own turn, as a new one would: a car that turns slowly takes a bend slower.
TEST(AutopilotSpeed, EachCarIsPlannedByItsOwnTurn) {
  const auto line = Hairpin(100, 6);
  const float turns[] = {-121, -40, 121, -121, -15};
  Autopilot shared;
  int differ = 0;
  for (float v = 2; v < 12; v += 0.25f) {
    AutopilotControls before{};
    for (std::size_t k = 0; k < std::size(turns); ++k) {
      SCOPED_TRACE(::testing::Message() << "turn " << turns[k] << " at speed " << v);
      AutopilotCar car = CarAt({97, 0}, v);
      car.turnRate = turns[k];
      Autopilot fresh;
      const AutopilotControls alone = fresh.Decide(car, line);
      const AutopilotControls asked = shared.Decide(car, line);
      EXPECT_EQ(asked.accelerate, alone.accelerate);
      EXPECT_EQ(asked.brake, alone.brake);
      if (k > 0 && (alone.brake != before.brake || alone.accelerate != before.accelerate)) ++differ;
      before = alone;
    }
  }
  EXPECT_GT(differ, 0) << "the turn rates chosen never changed the plan";
}

// Faster and faster at the same place before the hairpin: throttle, then a band of coasting as
// wide as the margin, then the brake; never back.
TEST(AutopilotSpeed, ThrottleCoastAndBrakeFollowEachOtherWithSpeed) {
  const auto line = Hairpin(100, 1.8f);
  const AutopilotTuning tuning;
  int band = 0;  // 0 throttle, 1 coast, 2 brake.
  float coastFrom = 0, brakeFrom = 0;
  for (float v = 1.6f; v < 14; v += 0.01f) {
    Autopilot pilot;
    AutopilotCar car = CarAt({97, 0}, v);
    car.topSpeed = 17;
    const AutopilotControls out = pilot.Decide(car, line);
    const int now = out.brake == 1 ? 2 : out.brake == 0.5f ? 1 : 0;
    EXPECT_EQ(out.accelerate, now == 0 ? -1 : 0) << v;
    ASSERT_GE(now, band) << "at speed " << v;
    if (now == 1 && band == 0) coastFrom = v;
    if (now == 2 && band < 2) brakeFrom = v;
    band = now;
  }
  ASSERT_EQ(band, 2);
  ASSERT_GT(coastFrom, 0);
  EXPECT_NEAR(brakeFrom - coastFrom, tuning.coastMargin, 0.02f);
}

// Braking a car that hardly moves would drive it backwards: it coasts instead.
TEST(AutopilotSpeed, NeverBrakesIntoReverse) {
  const auto line = Hairpin(100, 0.3f);  // Tighter than any car turns at walking pace.
  Autopilot pilot;
  const AutopilotControls out = pilot.Decide(CarAt({99.9f, 0}, 1.45f), line);
  EXPECT_LE(out.brake, 0.5f);
  EXPECT_EQ(out.accelerate, 0);
}

// Held where it stands while throttling (a wall, another car), it backs off for a while with
// the nose turning to the line, then drives on; not before the race has started.
TEST(AutopilotStuck, BacksOffAfterASecondStuckThenDrivesOn) {
  const auto line = Hairpin(100, 6);
  const AutopilotTuning tuning;
  for (bool racing : {true, false}) {
    SCOPED_TRACE(racing ? "racing" : "before the start");
    Autopilot pilot;
    AutopilotCar car = CarAt({30, 0}, 0, {1, 0.4f});  // Nose to the left of the line.
    car.racing = racing;
    int frame = 0;
    for (; frame < tuning.stuckFrames; ++frame) {
      const AutopilotControls out = pilot.Decide(car, line);
      EXPECT_EQ(out.accelerate, -1) << frame;
      EXPECT_EQ(out.brake, 0) << frame;
    }
    for (int k = 0; k < tuning.reverseFrames; ++k, ++frame) {
      const AutopilotControls out = pilot.Decide(car, line);
      if (racing) {
        EXPECT_EQ(out.brake, 1) << frame;
        EXPECT_EQ(out.accelerate, 0) << frame;
        EXPECT_EQ(out.horizontal, 1) << frame;  // Nose back to the right, to the line.
      } else {
        EXPECT_EQ(out.brake, 0) << frame;
      }
    }
    EXPECT_EQ(pilot.Decide(car, line).accelerate, -1);
  }
}

struct TurboCase {
  const char* what;
  float x;
  float charge;
  bool on;
  Vec2 up;
  bool fire;
};

TEST(AutopilotTurbo, FiresWhenChargedOnAStraightLongEnough) {
  const auto line = Hairpin(100, 3);
  const TurboCase cases[] = {
      {"charged, long straight ahead", 10, 120, false, {1, 0}, true},
      {"charged at exactly the threshold", 10, 100, false, {1, 0}, true},
      {"not charged", 10, 99, false, {1, 0}, false},
      {"already running", 10, 150, true, {1, 0}, false},
      {"charged, the hairpin close", 96, 200, false, {1, 0}, false},
      // Drag brings the speed down again in time.
      {"charged, the hairpin 15 units away", 85, 200, false, {1, 0}, true},
      {"charged, pointing off the line", 10, 200, false, {1, 0.4f}, false},
  };
  for (const TurboCase& c : cases) {
    SCOPED_TRACE(c.what);
    Autopilot pilot;
    AutopilotCar car = CarAt({c.x, 0}, 5, c.up);
    car.turboCharge = c.charge;
    car.turboOn = c.on;
    EXPECT_EQ(pilot.Decide(car, line).turbo, c.fire);
  }
}

// Two roads cross at (50, 0): one along +x, one along +y. Standing on the crossing, the car
// follows the road its next waypoint is on.
TEST(AutopilotLine, KeepsToItsOwnRoadAtACrossing) {
  std::vector<Vec2> line;
  for (float x = 0; x <= 100; x += 5) line.emplace_back(x, 0);  // Points 0..20.
  for (float y = 50; y >= -50; y -= 5) line.emplace_back(120, y);
  for (float y = -50; y <= 50; y += 5) line.emplace_back(50, y);  // Through (50, 0).
  line.emplace_back(0, 50);
  const int crossingOnY = 21 + 21 + 10;  // (50, 0) on the road along +y.
  ASSERT_EQ(line[static_cast<std::size_t>(crossingOnY)], Vec2(50, 0));

  Autopilot pilot;
  AutopilotCar car = CarAt({50, 0}, 4, {1, 0});
  car.nextWaypoint = 11;
  EXPECT_EQ(pilot.Decide(car, line).horizontal, 0);
  car.up = Vec2(0, 1);
  car.nextWaypoint = crossingOnY + 1;
  EXPECT_EQ(pilot.Decide(car, line).horizontal, 0);
  // Along +y with the next waypoint on the +x road: it turns right, towards +x.
  car.nextWaypoint = 11;
  EXPECT_GT(pilot.Decide(car, line).horizontal, 0.25f);
}

TEST(AutopilotLine, NoLineNoInput) {
  Autopilot pilot;
  const std::vector<Vec2> one{{0, 0}};
  EXPECT_EQ(pilot.Decide(CarAt({0, 0}, 3), one), AutopilotControls{});
  EXPECT_EQ(pilot.Decide(CarAt({0, 0}, 3), {}), AutopilotControls{});
}

// The short way round a closed line lands on the same point as the two divisions, far past
// either end too, and for the smallest lines.
TEST(AutopilotLine, WrappedIndexIsTheRemainderRoundTheLine) {
  const int sizes[] = {1, 2, 3, 7, 40, 1000};
  for (const int n : sizes) {
    std::vector<int> indices{0,       1,          -1,      n - 1,       n,      n + 1,  2 * n - 1,
                             2 * n,   3 * n,      -n,      -n - 1,      -n + 1, -2 * n, -5 * n - 3,
                             1 << 30, -(1 << 30), INT_MAX, INT_MIN + 1, INT_MIN};
    for (int i = -4 * n - 3; i <= 4 * n + 3; ++i) indices.push_back(i);
    for (const int i : indices) {
      const int divided = ((i % n) + n) % n;
      ASSERT_EQ(WrapIndex(i, n), divided) << "index " << i << " on a line of " << n;
    }
  }
}

}  // namespace
