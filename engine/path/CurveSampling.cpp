#include "engine/path/CurveSampling.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace derrape {

namespace {

// The knot step of the centripetal spline: the square root of the chord length. Nodes on top of
// each other get a small step instead of none, so the weights below stay finite.
float KnotStep(Vec3 a, Vec3 b) { return std::max(std::sqrt(glm::length(b - a)), 1e-4f); }

// The point at t in [t1, t2] of the segment p1 -> p2 (Barry and Goldman's pyramid).
Vec3 Segment(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  const float t0 = 0;
  const float t1 = t0 + KnotStep(p0, p1);
  const float t2 = t1 + KnotStep(p1, p2);
  const float t3 = t2 + KnotStep(p2, p3);
  const float u = t1 + (t2 - t1) * t;
  const Vec3 a1 = p0 * ((t1 - u) / (t1 - t0)) + p1 * ((u - t0) / (t1 - t0));
  const Vec3 a2 = p1 * ((t2 - u) / (t2 - t1)) + p2 * ((u - t1) / (t2 - t1));
  const Vec3 a3 = p2 * ((t3 - u) / (t3 - t2)) + p3 * ((u - t2) / (t3 - t2));
  const Vec3 b1 = a1 * ((t2 - u) / (t2 - t0)) + a2 * ((u - t0) / (t2 - t0));
  const Vec3 b2 = a2 * ((t3 - u) / (t3 - t1)) + a3 * ((u - t1) / (t3 - t1));
  return b1 * ((t2 - u) / (t2 - t1)) + b2 * ((u - t1) / (t2 - t1));
}

}  // namespace

std::vector<Vec3> SampleCurve(std::span<const Vec3> nodes, int perSegment, bool closed) {
  std::vector<Vec3> out;
  const std::size_t n = nodes.size();
  if (n == 0) return out;
  if (n == 1) {
    out.push_back(nodes[0]);
    return out;
  }
  const int per = std::max(perSegment, 1);
  const std::size_t segments = closed ? n : n - 1;
  // An open curve's ends continue straight: a mirrored node before the first and after the last.
  auto at = [&](std::ptrdiff_t i) -> Vec3 {
    const auto count = static_cast<std::ptrdiff_t>(n);
    if (closed) return nodes[static_cast<std::size_t>(((i % count) + count) % count)];
    if (i < 0) return nodes[0] * 2.0f - nodes[1];
    if (i >= count) return nodes[n - 1] * 2.0f - nodes[n - 2];
    return nodes[static_cast<std::size_t>(i)];
  };
  out.reserve(segments * static_cast<std::size_t>(per) + 1);
  for (std::size_t s = 0; s < segments; ++s) {
    const auto i = static_cast<std::ptrdiff_t>(s);
    for (int k = 0; k < per; ++k) {
      // The node itself exactly, not the spline's rounding of it.
      if (k == 0) {
        out.push_back(at(i));
        continue;
      }
      const float t = static_cast<float>(k) / static_cast<float>(per);
      out.push_back(Segment(at(i - 1), at(i), at(i + 1), at(i + 2), t));
    }
  }
  out.push_back(closed ? nodes[0] : nodes[n - 1]);
  return out;
}

}  // namespace derrape
