#pragma once
// What opaque pictures drawn later in a perspective view will paint over. A tilted or chasing
// camera draws the whole ground (the grass under the track) and then the track over most of it;
// a cell of the ground that a later opaque, untinted picture covers on the screen by a margin
// is left out, so the software renderer fills those pixels once instead of twice. The covered
// pixels are replaced by the later picture either way: the frame is the same.
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace derrape::sdl {

class Occluders {
 public:
  // A cell must lie this many pixels inside an occluder's outline: snapping moves corners of
  // both by up to half a pixel, and a pixel counts by its centre.
  static constexpr float kMarginPixels = 2.0f;
  static constexpr std::size_t kMaxCorners = 8;

  // Forgets every outline; `viewport` is the size in pixels the next ones are given in.
  void Clear(Vec2 viewport);
  bool Empty() const { return shapes_.empty(); }
  // The screen is split into squares this many pixels across, each listing the outlines over
  // it: a cell is only held against those listed where its middle is.
  static constexpr float kBucketPixels = 32.0f;
  // A convex outline in viewport pixels, in order round it, painted by the item at `order`.
  void Add(std::size_t order, const Vec2* corners, int count);
  // After the last Add, before the first Covers: sorts the outlines into the buckets.
  void Seal();
  // Whether the convex cell with these corners (viewport pixels) lies inside an outline that
  // an item after `order` paints.
  bool Covers(std::size_t order, const Vec2* corners, int count) const;
  // A run of whole pixel columns, from `first` up to (not including) `last`.
  using Run = std::pair<int, int>;
  // Replaces `runs` with the columns from `left` up to `right` whose pixels in every row from
  // `top` up to (not including) `bottom` lie inside some outline an item after `order` paints,
  // by the margin: sorted, the runs that touch joined into one.
  void CoveredRuns(std::size_t order, int top, int bottom, int left, int right,
                   std::vector<Run>& runs) const;

 private:
  struct Shape {
    std::size_t order = 0;
    Vec2 lo{0, 0}, hi{0, 0};  // Bounds, shrunk by the margin.
    int count = 0;
    // Each edge as a unit inward normal and its offset: inside by the margin where
    // dot(normal, p) >= offset.
    std::array<Vec2, kMaxCorners> normal{};
    std::array<float, kMaxCorners> offset{};
  };
  // The columns of whole pixels whose middles at height `y` lie inside `s` (first >= last:
  // none).
  Run Across(const Shape& s, float y) const;
  // Which bucket a point falls in (clamped to the screen).
  std::size_t Bucket(int x, int y) const;
  int Column(float x) const;
  int Row(float y) const;

  // These keep their capacity: a steady frame allocates nothing.
  std::vector<Shape> shapes_;
  // The outlines over bucket b are entries_[starts_[b]] up to entries_[starts_[b + 1]].
  std::vector<std::size_t> starts_;
  std::vector<std::size_t> entries_;
  // The outlines over row r of buckets, each once: rowEntries_[rowStarts_[r]] up to
  // rowEntries_[rowStarts_[r + 1]].
  std::vector<std::size_t> rowStarts_;
  std::vector<std::size_t> rowEntries_;
  int columns_ = 0;
  int rows_ = 0;
  float width_ = 0;  // Of the viewport, pixels.
};

}  // namespace derrape::sdl
