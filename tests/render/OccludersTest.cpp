// Which cells a later opaque picture hides on a perspective view: only those it covers with
// room to spare, only for shapes drawn before it, wherever on the screen (and in whichever
// bucket) the cell's middle falls.
#include <gtest/gtest.h>

#include <array>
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

}  // namespace
