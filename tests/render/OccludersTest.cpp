// Which cells a later opaque picture hides on a perspective view: only those it covers with
// room to spare, only for shapes drawn before it, wherever on the screen (and in whichever
// bucket) the cell's middle falls.
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "engine/render/sdl/Occluders.h"

using namespace derrape;
using derrape::sdl::Occluders;

namespace {

std::array<Vec2, 4> Box(Vec2 lo, Vec2 hi) { return {lo, Vec2(hi.x, lo.y), hi, Vec2(lo.x, hi.y)}; }

TEST(Occluders, HideOnlyCellsWellInsideALaterOutline) {
  Occluders o;
  o.Clear(Vec2(320, 180));
  // Drawn as item 5: a square 100..200, given clockwise on the screen.
  const auto square = Box(Vec2(100, 100), Vec2(200, 200));
  o.Add(5, square.data(), 4);
  // The same square the other way round covers the same.
  const std::array<Vec2, 4> backwards{square[3], square[2], square[1], square[0]};
  o.Add(6, backwards.data(), 4);
  o.Seal();
  const struct {
    const char* what;
    std::size_t order;
    Vec2 lo, hi;
    bool hidden;
  } cases[] = {
      {"well inside, drawn before", 2, {120, 120}, {160, 160}, true},
      {"inside, drawn after both", 6, {120, 120}, {160, 160}, false},
      {"inside, drawn between: the later one hides it", 5, {120, 120}, {160, 160}, true},
      {"touching the edge", 2, {100, 120}, {140, 160}, false},
      {"within the margin of the edge", 2, {101, 120}, {140, 160}, false},
      {"just past the margin", 2, {102.5f, 120}, {140, 197.5f}, true},
      {"over the edge", 2, {150, 150}, {250, 160}, false},
      {"outside", 2, {10, 10}, {40, 40}, false},
      {"across bucket lines", 2, {110, 110}, {190, 190}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto cell = Box(c.lo, c.hi);
    EXPECT_EQ(o.Covers(c.order, cell.data(), 4), c.hidden);
  }
}

TEST(Occluders, ATurnedOutlineHidesByItsOwnEdgesNotItsBounds) {
  Occluders o;
  o.Clear(Vec2(320, 180));
  // A diamond round (160, 90): its bounding box holds corners it does not cover.
  const std::array<Vec2, 4> diamond{Vec2(160, 10), Vec2(240, 90), Vec2(160, 170), Vec2(80, 90)};
  o.Add(1, diamond.data(), 4);
  o.Seal();
  const auto middle = Box(Vec2(150, 80), Vec2(170, 100));
  const auto corner = Box(Vec2(85, 15), Vec2(105, 35));  // In the bounds, outside the diamond.
  EXPECT_TRUE(o.Covers(0, middle.data(), 4));
  EXPECT_FALSE(o.Covers(0, corner.data(), 4));
}

TEST(Occluders, NothingIsHiddenWhenNothingCovers) {
  Occluders o;
  o.Clear(Vec2(320, 180));
  const auto cell = Box(Vec2(10, 10), Vec2(20, 20));
  EXPECT_TRUE(o.Empty());
  EXPECT_FALSE(o.Covers(0, cell.data(), 4));
  // A sliver (no area) and an outline off the screen are not kept.
  const std::array<Vec2, 3> sliver{Vec2(0, 0), Vec2(300, 0), Vec2(600, 0)};
  o.Add(1, sliver.data(), 3);
  const auto away = Box(Vec2(1000, 1000), Vec2(1200, 1200));
  o.Add(1, away.data(), 4);
  o.Seal();
  EXPECT_TRUE(o.Empty());
  EXPECT_FALSE(o.Covers(0, cell.data(), 4));
  // Clearing forgets what was there.
  const auto all = Box(Vec2(-50, -50), Vec2(400, 300));
  o.Add(1, all.data(), 4);
  o.Seal();
  EXPECT_TRUE(o.Covers(0, cell.data(), 4));
  o.Clear(Vec2(320, 180));
  EXPECT_FALSE(o.Covers(0, cell.data(), 4));
}

// The columns a band of rows may leave out: those whose every pixel middle lies inside a later
// outline by the margin, touching runs joined.
TEST(Occluders, CoveredRunsAreTheColumnsALaterOutlineCoversOnEveryRowOfTheBand) {
  Occluders o;
  o.Clear(Vec2(320, 180));
  // Item 5: the square 100..200; item 7: the box 190..260 beside it, overlapping it.
  const auto square = Box(Vec2(100, 100), Vec2(200, 200));
  o.Add(5, square.data(), 4);
  const auto beside = Box(Vec2(190, 120), Vec2(260, 200));
  o.Add(7, beside.data(), 4);
  // Item 6: a diamond round (60, 60), its widest row at y = 60.
  const std::array<Vec2, 4> diamond{Vec2(60, 20), Vec2(100, 60), Vec2(60, 100), Vec2(20, 60)};
  o.Add(6, diamond.data(), 4);
  o.Seal();
  using Runs = std::vector<Occluders::Run>;
  const struct {
    const char* what;
    std::size_t order;
    int top, bottom;
    Runs covered;
    int left = 0, right = 320;
  } cases[] = {
      // Middles 102.5 .. 197.5 lie 2 or more inside 100..200; 192.5 .. 257.5 in the other.
      {"inside the square only", 2, 104, 116, {{102, 198}}},
      {"both: one run", 2, 130, 150, {{102, 258}}},
      {"drawn between them: only the later one", 5, 130, 150, {{192, 258}}},
      {"drawn after both", 7, 130, 150, {}},
      {"a band starting in the margin", 2, 100, 110, {}},
      {"a band reaching past the bottom", 2, 190, 200, {}},
      // The diamond over rows 50..70 covers, on every row, what it covers on the first and the
      // last (middles 9.5 from its widest row): |x - 60| <= 40 - 9.5 - 2 * sqrt(2).
      {"a turned outline, by its narrower rows", 2, 50, 70, {{32, 88}}},
      {"none across an empty band", 2, 10, 10, {}},
      {"only within the columns asked about", 2, 130, 150, {{150, 230}}, 150, 230},
      {"none left of them", 2, 130, 150, {}, 0, 100},
  };
  Runs runs{{1, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    o.CoveredRuns(c.order, c.top, c.bottom, c.left, c.right, runs);
    EXPECT_EQ(runs, c.covered);
  }
}

}  // namespace
