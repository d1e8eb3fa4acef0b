#pragma once
// The race-sized scene both benchmarks build: a ring track between two closed walls, sensors
// across it, and cars driven round it by a force each step.
#include <cmath>
#include <vector>

#include "engine/core/Math.h"

namespace derrape::bench {

struct RaceLayout {
  static constexpr int kWallPoints = 150;  // Per wall: 300 segments in all.
  static constexpr int kTriggers = 40;
  static constexpr int kCars = 6;
  static constexpr float kInner = 40.0f;
  static constexpr float kOuter = 60.0f;
  static constexpr float kMiddle = 50.0f;
  static constexpr float kDrive = 400.0f;  // Force along the track.
  static constexpr float kSteer = 60.0f;   // Force back to the middle line, per unit off it.
  static constexpr float kLinearDrag = 0.5f;
  static constexpr float kAngularDrag = 2.0f;
  static constexpr float kCarMass = 10.0f;
  static constexpr float kStep = 0.02f;

  static std::vector<Vec2> Ring(float radius, int count) {
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) {
      const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
      points.emplace_back(radius * std::cos(a), radius * std::sin(a));
    }
    return points;
  }
  static float TriggerAngle(int i) { return 360.0f * static_cast<float>(i) / kTriggers; }
  static Vec2 AtAngle(float degrees, float radius) {
    const float a = degrees * 0.017453292f;
    return Vec2(radius * std::cos(a), radius * std::sin(a));
  }
  static float CarAngle(int i) { return 360.0f * static_cast<float>(i) / kCars + 4.0f; }
  // The force a driver puts on a car at `p`: round the ring, and back towards its middle.
  static Vec2 DriveForce(Vec2 p) {
    const float r = std::sqrt(p.x * p.x + p.y * p.y);
    if (r < 1e-3f) return Vec2(kDrive, 0);
    const Vec2 out = p / r;
    const Vec2 along(-out.y, out.x);
    return kDrive * along - kSteer * (r - kMiddle) * out;
  }
};

}  // namespace derrape::bench
