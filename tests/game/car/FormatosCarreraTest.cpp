// The race clock's text, put together by hand in the usual case, against the format it stands
// for, over the usual values and the edges where the hand-made path must give way.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/car/FormatosCarrera.h"

using namespace derrape;

namespace {

std::string Formato(float minutos, float segundos, float milisegundos) {
  return fmt::format("{:02.0f}:{:02.0f}:{:02d}", minutos, segundos, static_cast<int>(milisegundos));
}

TEST(TextoReloj, WritesWhatTheClockFormatWrites) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    float minutos, segundos, milisegundos;
  } cases[] = {
      {0, 0, 0},    {0, 3, 98.7f},   {1, 59, 99.99f}, {9, 5, 7.5f},   {99, 59, 0},
      {100, 0, 0},  {123, 1, 2},     {-0.0f, 0, 0},   {0, -0.0f, 0},  {-1, 0, 0},
      {0.5f, 0, 0}, {2.5f, 1.5f, 1}, {0, 59.6f, 0},   {0, 0, -0.5f},  {0, 0, -3},
      {0, 0, 100},  {0, 0, 250.2f},  {nan, 0, 0},     {0, 99.4f, 10}, {98.9999f, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} {} {}", c.minutos, c.segundos, c.milisegundos));
    EXPECT_EQ(TextoReloj(c.minutos, c.segundos, c.milisegundos),
              Formato(c.minutos, c.segundos, c.milisegundos));
  }
}

TEST(TextoReloj, AWholeRaceOfFramesReadsTheSame) {
  // A clock run the way the race runs it, a sixtieth of a second at a time, for ten minutes.
  float minutos = 0, segundos = 0, milisegundos = 0;
  for (int frame = 0; frame < 60 * 600; ++frame) {
    milisegundos += 100.0f / 60;
    while (milisegundos >= 100) {
      milisegundos -= 100;
      segundos += 1;
    }
    while (segundos >= 60) {
      segundos -= 60;
      minutos += 1;
    }
    ASSERT_EQ(TextoReloj(minutos, segundos, milisegundos), Formato(minutos, segundos, milisegundos))
        << "frame " << frame;
  }
}

}  // namespace
