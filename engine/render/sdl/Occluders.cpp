#include "engine/render/sdl/Occluders.h"

#include <algorithm>
#include <cmath>

namespace derrape::sdl {

void Occluders::Clear(Vec2 viewport) {
  shapes_.clear();
  rowStarts_.clear();
  rowEntries_.clear();
  starts_.clear();
  entries_.clear();
  columns_ = std::max(1, static_cast<int>(std::ceil(viewport.x / kBucketPixels)));
  rows_ = std::max(1, static_cast<int>(std::ceil(viewport.y / kBucketPixels)));
  width_ = std::max(0.0f, std::ceil(viewport.x));
}

void Occluders::Seal() {
  // Each row of buckets lists the outlines over it once (the covered runs' search).
  rowStarts_.assign(static_cast<std::size_t>(rows_) + 1, 0);
  for (const Shape& s : shapes_)
    for (int y = Row(s.lo.y); y <= Row(s.hi.y); ++y) ++rowStarts_[static_cast<std::size_t>(y) + 1];
  for (std::size_t r = 0; r < static_cast<std::size_t>(rows_); ++r)
    rowStarts_[r + 1] += rowStarts_[r];
  rowEntries_.resize(rowStarts_.back());
  for (std::size_t i = 0; i < shapes_.size(); ++i)
    for (int y = Row(shapes_[i].lo.y); y <= Row(shapes_[i].hi.y); ++y)
      rowEntries_[rowStarts_[static_cast<std::size_t>(y)]++] = i;
  for (std::size_t r = static_cast<std::size_t>(rows_); r > 0; --r)
    rowStarts_[r] = rowStarts_[r - 1];
  rowStarts_[0] = 0;

  const std::size_t buckets = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
  starts_.assign(buckets + 1, 0);
  // Count each bucket's outlines, turn the counts into starts, then place them.
  auto eachBucket = [&](const Shape& s, auto visit) {
    for (int y = Row(s.lo.y); y <= Row(s.hi.y); ++y)
      for (int x = Column(s.lo.x); x <= Column(s.hi.x); ++x) visit(Bucket(x, y));
  };
  for (const Shape& s : shapes_) eachBucket(s, [&](std::size_t b) { ++starts_[b + 1]; });
  for (std::size_t b = 0; b < buckets; ++b) starts_[b + 1] += starts_[b];
  entries_.resize(starts_[buckets]);
  for (std::size_t i = 0; i < shapes_.size(); ++i)
    eachBucket(shapes_[i], [&](std::size_t b) { entries_[starts_[b]++] = i; });
  // Placing moved each start to the next bucket's: move them back.
  for (std::size_t b = buckets; b > 0; --b) starts_[b] = starts_[b - 1];
  starts_[0] = 0;
}

int Occluders::Column(float x) const {
  return std::clamp(static_cast<int>(std::floor(x / kBucketPixels)), 0, columns_ - 1);
}

int Occluders::Row(float y) const {
  return std::clamp(static_cast<int>(std::floor(y / kBucketPixels)), 0, rows_ - 1);
}

std::size_t Occluders::Bucket(int x, int y) const {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(columns_) +
         static_cast<std::size_t>(x);
}

void Occluders::Add(std::size_t order, const Vec2* corners, int count) {
  if (count < 3 || count > static_cast<int>(kMaxCorners)) return;
  // Twice the signed area: its sign says which way round the outline runs.
  float area = 0;
  for (int i = 0; i < count; ++i) {
    const Vec2 a = corners[i], b = corners[(i + 1) % count];
    area += a.x * b.y - a.y * b.x;
  }
  if (!(std::abs(area) > 1.0f)) return;  // Too thin to cover anything.
  const float turn = area > 0 ? 1.0f : -1.0f;
  Shape s;
  s.order = order;
  s.count = count;
  s.lo = Vec2(1e30f);
  s.hi = Vec2(-1e30f);
  for (int i = 0; i < count; ++i) {
    s.lo = glm::min(s.lo, corners[i]);
    s.hi = glm::max(s.hi, corners[i]);
  }
  s.lo += Vec2(kMarginPixels);
  s.hi -= Vec2(kMarginPixels);
  if (!(s.lo.x < s.hi.x) || !(s.lo.y < s.hi.y)) return;
  if (s.hi.x < 0 || s.hi.y < 0 || s.lo.x > static_cast<float>(columns_) * kBucketPixels ||
      s.lo.y > static_cast<float>(rows_) * kBucketPixels)
    return;  // Off the screen: it covers nothing drawn.
  for (int i = 0; i < count; ++i) {
    const Vec2 a = corners[i], b = corners[(i + 1) % count];
    const Vec2 edge = b - a;
    const float len = glm::length(edge);
    if (!(len > 1e-3f)) return;  // Corners on top of each other: not worth the care.
    const Vec2 n = turn * Vec2(-edge.y, edge.x) / len;
    s.normal[static_cast<std::size_t>(i)] = n;
    s.offset[static_cast<std::size_t>(i)] = glm::dot(n, a) + kMarginPixels;
  }
  shapes_.push_back(s);
}

bool Occluders::Covers(std::size_t order, const Vec2* corners, int count) const {
  Vec2 lo(1e30f), hi(-1e30f);
  for (int i = 0; i < count; ++i) {
    lo = glm::min(lo, corners[i]);
    hi = glm::max(hi, corners[i]);
  }
  if (starts_.empty()) return false;  // Not sealed, or nothing to hold the cell against.
  const Vec2 middle = 0.5f * (lo + hi);
  const std::size_t b = Bucket(Column(middle.x), Row(middle.y));
  const auto first = entries_.begin() + static_cast<std::ptrdiff_t>(starts_[b]);
  const auto last = entries_.begin() + static_cast<std::ptrdiff_t>(starts_[b + 1]);
  return std::any_of(first, last, [&](std::size_t index) {
    const Shape& s = shapes_[index];
    if (s.order <= order || lo.x < s.lo.x || lo.y < s.lo.y || hi.x > s.hi.x || hi.y > s.hi.y)
      return false;
    for (int e = 0; e < s.count; ++e) {
      const auto k = static_cast<std::size_t>(e);
      for (int i = 0; i < count; ++i)
        if (glm::dot(s.normal[k], corners[i]) < s.offset[k]) return false;
    }
    return true;
  });
}

Occluders::Run Occluders::Across(const Shape& s, float y) const {
  // Inside where dot(normal, (x, y)) >= offset for every edge: each edge that leans left or
  // right bounds x on one side; a level one keeps the row or leaves it out whole.
  float lo = -1e30f;
  float hi = 1e30f;
  for (int e = 0; e < s.count; ++e) {
    const auto k = static_cast<std::size_t>(e);
    const Vec2 n = s.normal[k];
    const float rest = s.offset[k] - n.y * y;
    if (n.x > 1e-6f) {
      lo = std::max(lo, rest / n.x);
    } else if (n.x < -1e-6f) {
      hi = std::min(hi, rest / n.x);
    } else if (rest > 0) {
      return Run{0, 0};
    }
  }
  if (!(lo <= hi)) return Run{0, 0};
  // Column x has its middle at x + 0.5.
  const float first = std::ceil(lo - 0.5f);
  const float last = std::floor(hi - 0.5f) + 1.0f;
  return Run{static_cast<int>(std::clamp(first, 0.0f, width_)),
             static_cast<int>(std::clamp(last, 0.0f, width_))};
}

void Occluders::CoveredRuns(std::size_t order, int top, int bottom, int left, int right,
                            std::vector<Run>& runs) const {
  runs.clear();
  if (bottom <= top || right <= left || starts_.empty()) return;
  // The rows' middles; a convex outline covers a column over all of them when it covers it at
  // the first and the last (its left side bends outwards, its right side too).
  const float y0 = static_cast<float>(top) + 0.5f;
  const float y1 = static_cast<float>(bottom) - 0.5f;
  // An outline covering a column on the first row is listed in the row of buckets there.
  const std::size_t row = static_cast<std::size_t>(Row(y0));
  const float from = static_cast<float>(left);
  const float to = static_cast<float>(right);
  for (std::size_t e = rowStarts_[row]; e < rowStarts_[row + 1]; ++e) {
    const Shape& s = shapes_[rowEntries_[e]];
    if (s.order <= order || s.lo.y > y0 || s.hi.y < y1 || s.hi.x < from || s.lo.x > to) continue;
    const Run a = Across(s, y0);
    const Run z = Across(s, y1);
    const Run both{std::max({a.first, z.first, left}), std::min({a.second, z.second, right})};
    if (both.first < both.second) runs.push_back(both);
  }
  std::sort(runs.begin(), runs.end());
  std::size_t kept = 0;
  for (const Run& r : runs) {
    if (kept > 0 && r.first <= runs[kept - 1].second) {
      runs[kept - 1].second = std::max(runs[kept - 1].second, r.second);
    } else {
      runs[kept++] = r;
    }
  }
  runs.resize(kept);
}

}  // namespace derrape::sdl
