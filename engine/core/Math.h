#pragma once
// Value types shared by every layer: vectors, rotations and colours.
#include <bit>
#include <cmath>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace derrape {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Four floats, 1 = full intensity.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;
  friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

// Rotation from Euler angles in degrees, applied z, then y, then x from the object's view.
Quat QuatFromEulerDegrees(Vec3 degrees);
// Euler angles in degrees (each in (-180, 180]) of a rotation.
Vec3 EulerDegrees(const Quat& q);
// Rotation of `degrees` about the z axis (positive turns counter-clockwise seen from above).
Quat RotationZ(float degrees);
// The rotation about z that turns local +y onto the direction (x, y) (any length; along +x for
// none): RotationZ(atan2(y, x) in degrees - 90) to the last bits, with square roots in place of
// the arc tangent, sine and cosine. Inline: every turning spectator asks for one each frame.
inline Quat RotationZUpTo(Vec2 dir) {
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
// The identity rotation, whatever the signs of its zeros: w exactly 1 and x, y, z zero, the
// answer comparing the numbers gives (NaN too), from their bits in a few integer steps (every
// turning spectator asks it of its stand each frame).
inline bool IsIdentityRotation(const Quat& q) {
  const auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
  return bits(q.w) == 0x3f800000u && ((bits(q.x) | bits(q.y) | bits(q.z)) & 0x7fffffffu) == 0;
}
// The angle about z, in degrees in (-180, 180], of a rotation that lies in the track plane.
float AngleZDegrees(const Quat& q);
// The rotation that turns direction `from` onto direction `to` (both non-zero).
Quat FromToRotation(Vec3 from, Vec3 to);
// The nearest whole number, halves away from zero: std::round's value (zero unsigned), without
// a call into the maths library (the renderer snaps every corner of every cell with it).
inline float RoundHalfAway(float x) {
  if (!(std::abs(x) < 4194304.0f)) return std::round(x);       // Also NaN: as std::round.
  const auto whole = static_cast<float>(static_cast<int>(x));  // Towards zero, exact here.
  const float rest = x - whole;                                // Exact too.
  if (rest >= 0.5f) return whole + 1.0f;
  if (rest <= -0.5f) return whole - 1.0f;
  return whole;
}

}  // namespace derrape
