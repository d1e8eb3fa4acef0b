#include "engine/render/sdl/HeldCells.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sdl/GeometryBatch.h"

namespace derrape::sdl {

void HeldCells::Clear() {
  vertices_.clear();
  cells_.clear();
  groups_.clear();
  groupStarted_ = false;
  lo_ = Vec2(1e30f);
  hi_ = Vec2(-1e30f);
}

void HeldCells::Add(const Vertex* polygon, int count) {
  Cell c;
  c.first = static_cast<int>(vertices_.size());
  c.count = count;
  c.lo = Vec2(1e30f);
  c.hi = Vec2(-1e30f);
  for (int i = 0; i < count; ++i) {
    vertices_.push_back(polygon[i]);
    c.lo = glm::min(c.lo, polygon[i].at);
    c.hi = glm::max(c.hi, polygon[i].at);
  }
  lo_ = glm::min(lo_, c.lo);
  hi_ = glm::max(hi_, c.hi);
  if (!groupStarted_) {
    groups_.push_back(Group{static_cast<int>(cells_.size()), static_cast<int>(cells_.size())});
    groupStarted_ = true;
  }
  Group& g = groups_.back();
  g.lo = glm::min(g.lo, c.lo);
  g.hi = glm::max(g.hi, c.hi);
  ++g.last;
  cells_.push_back(c);
}

void HeldCells::OpenRuns(int left, int right) {
  open_.clear();
  int from = left;
  for (const Occluders::Run& r : covered_) {
    if (r.second - r.first < kMinCoveredColumns) continue;
    if (r.first > from) open_.emplace_back(from, r.first);
    from = std::max(from, r.second);
  }
  if (from < right) open_.emplace_back(from, right);
}

void HeldCells::Release(GeometryBatch& batch, const Occluders& occluders, std::size_t order,
                        int width, int height) {
  if (cells_.empty()) return;
  // The pixels the cells can fill: a pixel round their bounds, within the viewport.
  const int left = std::max(0, static_cast<int>(std::floor(lo_.x)) - 1);
  const int right = std::min(width, static_cast<int>(std::ceil(hi_.x)) + 1);
  const int first = std::max(0, static_cast<int>(std::floor(lo_.y)) - 1);
  const int last = std::min(height, static_cast<int>(std::ceil(hi_.y)) + 1);
  // Bands with the same open columns as the one above grow its rectangles instead.
  rects_.clear();
  previousOpen_.clear();
  std::size_t previousFirst = 0;
  bool covered = false;
  for (int top = first; top < last; top += kBandRows) {
    const int bottom = std::min(top + kBandRows, last);
    occluders.CoveredRuns(order, top, bottom, left, right, covered_);
    OpenRuns(left, right);
    covered = covered || open_.size() != 1 || open_.front() != Occluders::Run{left, right};
    if (!rects_.empty() && open_ == previousOpen_) {
      for (std::size_t i = previousFirst; i < rects_.size(); ++i)
        rects_[i].h = bottom - rects_[i].y;
      continue;
    }
    previousFirst = rects_.size();
    for (const Occluders::Run& r : open_)
      rects_.push_back(SDL_Rect{r.first, top, r.second - r.first, bottom - top});
    std::swap(open_, previousOpen_);
  }
  if (!covered) {
    // Nothing later covers enough of them to be worth a clip: as they came.
    rects_.clear();
    Queue(batch, SDL_Rect{0, 0, width, height});
  } else {
    for (const SDL_Rect& rect : rects_) {
      batch.Clip(rect);
      Queue(batch, rect);
    }
    batch.Clip(SDL_Rect{0, 0, width, height});
  }
  Clear();
}

void HeldCells::Queue(GeometryBatch& batch, const SDL_Rect& rect) const {
  // A cell's triangles fill no pixel beyond a pixel outside its bounds.
  const float left = static_cast<float>(rect.x) - 1.0f;
  const float top = static_cast<float>(rect.y) - 1.0f;
  const float right = static_cast<float>(rect.x + rect.w) + 1.0f;
  const float bottom = static_cast<float>(rect.y + rect.h) + 1.0f;
  auto away = [&](Vec2 lo, Vec2 hi) {
    return hi.x < left || hi.y < top || lo.x > right || lo.y > bottom;
  };
  for (const Group& g : groups_) {
    if (away(g.lo, g.hi)) continue;
    for (int n = g.first; n < g.last; ++n) {
      const Cell& c = cells_[static_cast<std::size_t>(n)];
      if (away(c.lo, c.hi)) continue;
      int first = -1;
      for (int i = 0; i < c.count; ++i) {
        const Vertex& v =
            vertices_[static_cast<std::size_t>(c.first) + static_cast<std::size_t>(i)];
        const int index = batch.Vertex(v.at, v.color, v.uv);
        if (i == 0) first = index;
      }
      batch.Fan(first, c.count);
    }
  }
}

}  // namespace derrape::sdl
