// A slanted four-cornered shape that SDL's software renderer would take for an upright
// rectangle (two corners level, two others in line with them) fills its own outline, whichever
// corner it starts at; a real upright rectangle still fills itself.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/render/sdl/GeometryBatch.h"
#include "engine/render/sdl/OffscreenTarget.h"

using namespace derrape;

namespace {

// Painted pixels (not the black background) among `at`, drawing `corners` as one fan from
// corner `start`, forwards or backwards (`step` 1 or 3).
int Painted(const std::array<Vec2, 4>& corners, int start, const std::vector<Vec2>& at,
            int step = 1) {
  sdl::OffscreenTarget target(160, 90);
  SDL_SetRenderDrawColor(target.Renderer(), 0, 0, 0, 255);
  SDL_RenderClear(target.Renderer());
  sdl::GeometryBatch batch(target.Renderer());
  batch.Use(nullptr);
  int first = -1;
  for (int n = 0; n < 4; ++n) {
    const int i = batch.Vertex(corners[static_cast<std::size_t>((start + n * step) % 4)],
                               SDL_Color{255, 255, 255, 255}, Vec2(0, 0));
    if (n == 0) first = i;
  }
  batch.Fan(first, 4);
  batch.Flush();
  EXPECT_EQ(batch.TakeError(), "");
  int painted = 0;
  for (const Vec2& p : at)
    painted += target.Pixel(static_cast<int>(p.x), static_cast<int>(p.y)).r > 128 ? 1 : 0;
  return painted;
}

TEST(GeometryBatch, AShapeThatLooksUprightToSdlFillsItsOwnOutline) {
  // A kerb piece as a chasing camera showed it: corners level in pairs (y 16 and 54) and two of
  // them in line (x 46).
  const std::array<Vec2, 4> slanted{Vec2(97, 54), Vec2(46, 16), Vec2(1, 16), Vec2(46, 54)};
  // Inside the outline; inside the box from (1, 16) to (97, 54) but outside the outline.
  const std::vector<Vec2> inside{Vec2(46, 35), Vec2(30, 20), Vec2(70, 50)};
  const std::vector<Vec2> outside{Vec2(5, 50), Vec2(90, 20), Vec2(60, 18)};
  for (int step : {1, 3}) {
    for (int start = 0; start < 4; ++start) {
      SCOPED_TRACE("starting at corner " + std::to_string(start) + ", step " +
                   std::to_string(step));
      EXPECT_EQ(Painted(slanted, start, inside, step), 3);
      EXPECT_EQ(Painted(slanted, start, outside, step), 0);
    }
  }
  const std::array<Vec2, 4> upright{Vec2(10, 10), Vec2(80, 10), Vec2(80, 60), Vec2(10, 60)};
  EXPECT_EQ(Painted(upright, 0, {Vec2(11, 11), Vec2(78, 58), Vec2(45, 35)}), 3);
  EXPECT_EQ(Painted(upright, 0, {Vec2(85, 35), Vec2(45, 65)}), 0);
}

}  // namespace
