/*
 * Builds quaternions from degree angles or a pair of directions and reads angles back out of them,
 * working in radians inside and degrees at the borders.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/quaternion.hpp>

namespace derrape {

Quat QuatFromEulerDegrees(Vec3 degrees) {
  const Vec3 r = glm::radians(degrees);
  const Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
  const Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
  const Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
  return glm::normalize(qz * qx * qy);
}

Vec3 EulerDegrees(const Quat& q) {
  // Inverse of QuatFromEulerDegrees (z * x * y order).
  const Mat4 m = glm::mat4_cast(q);
  const float sx = std::clamp(m[1][2], -1.0f, 1.0f);
  float x = std::asin(sx);
  float y = 0.0f;
  float z = 0.0f;
  // Near x = ±90 the y and z turns share one axis and only their combination is known, so y stays
  // 0 and z takes it all: (90, 30, 0) reads back as (90, 0, 30), the same rotation.
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(-m[0][2], m[2][2]);
    z = std::atan2(-m[1][0], m[1][1]);
  } else {
    z = std::atan2(m[0][1], m[0][0]);
  }
  return glm::degrees(Vec3(x, y, z));
}

Quat RotationZ(float degrees) { return glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1)); }

float AngleZDegrees(const Quat& q) {
  const Vec3 right = q * Vec3(1, 0, 0);
  return glm::degrees(std::atan2(right.y, right.x));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  return glm::rotation(glm::normalize(from), glm::normalize(to));
}

}  // namespace derrape
