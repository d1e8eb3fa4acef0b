#pragma once
// Checks shared by the physics fields: bad values are refused with a clear message (FieldError,
// which the scene loader reports with the file, object and field).
#include <span>
#include <string>

#include "engine/core/Math.h"

namespace derrape {

// Box2D merges or rejects points closer than this.
inline constexpr float kMinPointGap = 0.01f;

// `v` if finite and above zero.
float RequirePositive(float v, const char* what);
// `v` if finite and not below zero.
float RequireNonNegative(float v, const char* what);
// Empty when each point is at least kMinPointGap from the next (and the last from the first
// when `closed`); else which two are too close.
std::string PointGapProblem(std::span<const Vec2> points, bool closed);

}  // namespace derrape
