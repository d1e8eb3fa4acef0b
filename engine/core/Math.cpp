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
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(-m[0][2], m[2][2]);
    z = std::atan2(-m[1][0], m[1][1]);
  } else {
    z = std::atan2(m[0][1], m[0][0]);
  }
  return glm::degrees(Vec3(x, y, z));
}

Quat RotationZ(float degrees) { return glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1)); }

Quat RotationZUpTo(Vec2 dir) {
  const float r = std::sqrt(dir.x * dir.x + dir.y * dir.y);
  // The turn's cosine and sine: +y onto the unit direction (ux, uy) is cos = uy, sin = -ux.
  const float c = r > 0 ? dir.y / r : 0;
  const float s = r > 0 ? -dir.x / r : -1;
  // Half the angle by the half-angle formulas: the larger of its cosine and sine from a square
  // root, the other from sin = 2 sin(a/2) cos(a/2), so neither loses digits. The signs are those
  // of RotationZ for an angle in (-270, 90]: the cosine negative only below -180 degrees.
  if (c >= 0) {
    const float w = std::sqrt(0.5f * (1 + c));
    return Quat(w, 0, 0, s / (2 * w));
  }
  const float z = -std::sqrt(0.5f * (1 - c));
  return Quat(s / (2 * z), 0, 0, z);
}

float AngleZDegrees(const Quat& q) {
  const Vec3 right = q * Vec3(1, 0, 0);
  return glm::degrees(std::atan2(right.y, right.x));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  return glm::rotation(glm::normalize(from), glm::normalize(to));
}

}  // namespace derrape
