#pragma once
// Conversions between the engine's values and Box2D's. Box2D works in radians; the game in degrees.
#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/Math.h"

namespace derrape {

inline b2Vec2 ToB2(Vec2 v) { return b2Vec2(v.x, v.y); }
inline Vec2 FromB2(const b2Vec2& v) { return Vec2(v.x, v.y); }

inline constexpr float kDegreesPerRadian = 57.295779513082320876f;
inline float ToRadians(float degrees) { return degrees / kDegreesPerRadian; }
inline float ToDegrees(float radians) { return radians * kDegreesPerRadian; }

// Rotates `v` by `degrees` counter-clockwise.
inline Vec2 Rotate(Vec2 v, float degrees) {
  const float r = ToRadians(degrees);
  const float c = std::cos(r);
  const float s = std::sin(r);
  return Vec2(c * v.x - s * v.y, s * v.x + c * v.y);
}

}  // namespace derrape
