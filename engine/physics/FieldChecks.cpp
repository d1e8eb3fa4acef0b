/*
 * Validates numbers and point lists for the colliders: the number checks throw FieldError, while
 * the point check returns its message so that callers can throw or log it.
 */
#include "engine/physics/FieldChecks.h"

#include <cmath>
#include <string>

#include "engine/core/Fields.h"

namespace derrape {

float RequirePositive(float v, const char* what) {
  // The negated comparison catches NaN, and isfinite turns away infinity.
  if (!(v > 0.0f) || !std::isfinite(v)) {
    throw FieldError(std::string(what) + " must be a positive number, got " + std::to_string(v));
  }
  return v;
}

float RequireNonNegative(float v, const char* what) {
  if (!(v >= 0.0f) || !std::isfinite(v)) {
    throw FieldError(std::string(what) + " must be zero or more, got " + std::to_string(v));
  }
  return v;
}

std::string PointGapProblem(std::span<const Vec2> points, bool closed) {
  const std::size_t n = points.size();
  // Testing n first keeps n - 1 from wrapping on an empty list, and zero edges means the modulo by
  // n is not reached.
  const std::size_t edges = closed ? n : (n > 0 ? n - 1 : 0);
  for (std::size_t i = 0; i < edges; ++i) {
    const std::size_t j = (i + 1) % n;
    const Vec2 d = points[j] - points[i];
    if (!(d.x * d.x + d.y * d.y >= kMinPointGap * kMinPointGap)) {
      return "points " + std::to_string(i) + " and " + std::to_string(j) +
             " are too close together";
    }
  }
  return {};
}

}  // namespace derrape
