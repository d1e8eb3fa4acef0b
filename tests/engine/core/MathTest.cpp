#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Math.h"

namespace derrape {
namespace {

// Snapping to pixels: the value std::round gives, at and on both sides of every half from -3000
// to 3000 (where an off-by-one at .5 or a wrong way for negatives shows), at whole numbers,
// beside zero, at the edge of the fast path and past it, and for infinities and NaN.
TEST(RoundHalfAway, GivesStdRoundsValue) {
  auto check = [](float x) {
    SCOPED_TRACE(testing::Message() << "x = " << x);
    const float want = std::round(x);
    const float got = RoundHalfAway(x);
    if (std::isnan(want)) {
      EXPECT_TRUE(std::isnan(got));
    } else {
      EXPECT_EQ(got, want);
    }
  };
  for (int k = -3000; k <= 3000; ++k) {
    const float half = static_cast<float>(k) + 0.5f;
    check(half);
    check(std::nextafter(half, -1e9f));
    check(std::nextafter(half, 1e9f));
    check(static_cast<float>(k));
    check(static_cast<float>(k) + 0.25f);
  }
  for (const float x :
       {0.0f, -0.0f, 0.49999997f, -0.49999997f, 1e-30f, -1e-30f, 4194303.5f, -4194303.5f,
        4194304.0f, 8388607.5f, -8388607.5f, 3e9f, -3e9f, INFINITY, -INFINITY, NAN})
    check(x);
}

// The turn by square roots against the turn by angle it stands for, round the whole circle
// (each quadrant, the axes, both sides of the sign changes at 0 and -180 degrees) and at
// lengths from tiny to large: the same quaternion components, sign included, to float noise.
TEST(RotationZUpTo, MatchesTheTurnByTheArcTangentRoundTheCircle) {
  for (const float length : {1e-3f, 1.0f, 250.0f}) {
    for (int tenth = -1800; tenth <= 1800; ++tenth) {
      const float a = static_cast<float>(tenth) * 0.1f / 57.29578f;
      const Vec2 dir(length * std::cos(a), length * std::sin(a));
      const Quat want = RotationZ(std::atan2(dir.y, dir.x) * 57.29578f - 90);
      const Quat got = RotationZUpTo(dir);
      SCOPED_TRACE(testing::Message() << "length " << length << ", " << tenth * 0.1f << " deg");
      EXPECT_NEAR(got.w, want.w, 2e-6f);
      EXPECT_NEAR(got.z, want.z, 2e-6f);
      EXPECT_EQ(got.x, 0);
      EXPECT_EQ(got.y, 0);
      EXPECT_NEAR(glm::length(got), 1, 1e-6f);
    }
  }
}

TEST(RotationZUpTo, TurnsUpOntoTheDirectionAndTakesNoneAsAlongX) {
  struct Case {
    Vec2 dir;
    Vec3 up;  // Where local +y ends.
  };
  for (const Case& c : {Case{{3, 0}, {1, 0, 0}}, Case{{0, 2}, {0, 1, 0}}, Case{{-5, 0}, {-1, 0, 0}},
                        Case{{0, -1}, {0, -1, 0}}, Case{{-1, -1}, {-0.7071068f, -0.7071068f, 0}},
                        Case{{0, 0}, {1, 0, 0}}}) {
    SCOPED_TRACE(testing::Message() << c.dir.x << ", " << c.dir.y);
    const Vec3 up = RotationZUpTo(c.dir) * Vec3(0, 1, 0);
    EXPECT_NEAR(up.x, c.up.x, 1e-6f);
    EXPECT_NEAR(up.y, c.up.y, 1e-6f);
    EXPECT_NEAR(up.z, 0, 1e-6f);
  }
}

// The identity found from the bits gives what comparing the numbers gives: for each component
// the values next to 1 and to 0, both zeros, NaN, infinities, tiny and huge ones, in every place
// of the quaternion, and for every mix of the few values that come nearest.
TEST(IsIdentityRotation, AnswersAsComparingTheNumbers) {
  const auto compared = [](const Quat& q) { return q.w == 1 && q.x == 0 && q.y == 0 && q.z == 0; };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const float tiny = std::numeric_limits<float>::denorm_min();
  const float values[] = {0.0f,
                          -0.0f,
                          1.0f,
                          -1.0f,
                          std::nextafter(1.0f, 2.0f),
                          std::nextafter(1.0f, 0.0f),
                          tiny,
                          -tiny,
                          1e-30f,
                          0.5f,
                          2.0f,
                          nan,
                          -nan,
                          inf,
                          -inf};
  std::vector<Quat> quats;
  for (const float w : values)
    for (const float x : values)
      for (const float y : values)
        for (const float z : values) quats.emplace_back(w, x, y, z);
  for (const Quat& q : quats) {
    SCOPED_TRACE(testing::Message() << q.w << " " << q.x << " " << q.y << " " << q.z);
    EXPECT_EQ(IsIdentityRotation(q), compared(q));
  }
  // Turns that come out of the maths, not picked by hand.
  for (int tenth = -3600; tenth <= 3600; ++tenth) {
    const Quat q = RotationZ(static_cast<float>(tenth) * 0.1f);
    EXPECT_EQ(IsIdentityRotation(q), compared(q)) << tenth * 0.1f << " deg";
    EXPECT_EQ(IsIdentityRotation(glm::inverse(q)), compared(glm::inverse(q)));
  }
  EXPECT_TRUE(IsIdentityRotation(Quat(1, -0.0f, 0, -0.0f)));
}

}  // namespace
}  // namespace derrape
