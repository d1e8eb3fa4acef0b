// Each kind of career level raced whole on its real scene, with its opponents, through the real
// loop and the closing fade into the menu: one won and one lost per kind, and the store holds
// the progress exactly when the level was won.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "../LevelRun.h"
#include "engine/input/Input.h"
#include "engine/store/Store.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

enum class Driver { kAutopilot, kHeldStill };

struct Case {
  const char* scene;
  LevelKind kind;
  Driver driver;
  bool won;
  const char* mensaje2;  // What the result screen's second line says.
  const char* why;
};

const Case kCases[] = {
    {"Pista1", LevelKind::kRace, Driver::kAutopilot, true, "Rookie series 1/15",
     "the laps done before the opponent's"},
    {"Pista1", LevelKind::kRace, Driver::kHeldStill, false, "2nd position",
     "the opponent finishes first"},
    {"Pista3", LevelKind::kTimed, Driver::kAutopilot, true, "Rookie series 3/15",
     "the laps done within the time"},
    {"Pista14", LevelKind::kTimed, Driver::kHeldStill, false, "Time Over",
     "the time runs out before anyone finishes"},
    {"Pista11", LevelKind::kDestruction, Driver::kAutopilot, true, "Rookie series 11/15",
     "the laps done first also win a destruction level"},
    {"Pista5", LevelKind::kDestruction, Driver::kAutopilot, false, "Time Over",
     "two laps of this track take longer than its time, and nobody is rammed"},
    {"Pista7", LevelKind::kDrift, Driver::kAutopilot, true, "Rookie series 7/15",
     "the laps done first also win a drift challenge"},
    {"Pista13", LevelKind::kDrift, Driver::kAutopilot, false, "Time Over",
     "neither the laps nor the drift points within the time"},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.scene << ": " << c.why; }

}  // namespace

// One race a test, so that they run side by side.
class LevelKinds : public ::testing::TestWithParam<Case> {};

TEST_P(LevelKinds, RacedWholeEndsAsItsKindSays) {
  const Case& c = GetParam();
  SCOPED_TRACE(std::string(c.scene) + ": " + c.why);
  const LevelRow& row = LevelRowOf(c.scene);
  ASSERT_EQ(row.kind, c.kind);
  Level level(c.scene);
  Autopilot pilot;
  // Half the brake axis neither throttles nor brakes: the car stays on the grid.
  if (c.driver == Driver::kHeldStill) level.w().GetInput().SetVirtualAxis("Brake/Reverse", 0.5f);
  level.RunToMenu(60 * 300, 1.0f / 60, c.driver == Driver::kAutopilot ? &pilot : nullptr);
  ASSERT_EQ(level.w().CurrentScene(), "Menu");
  const EstadoJuego& e = level.Estado();
  EXPECT_EQ(e.mensaje1, c.won ? row.Mensaje1 : std::string("EVENT FAILED"));
  EXPECT_EQ(e.mensaje2, c.mensaje2);
  const std::size_t n = static_cast<std::size_t>(row.nivel);
  EXPECT_EQ(e.completados[n - 1], c.won);
  EXPECT_EQ(e.bloqueados[n], !c.won);
  EXPECT_EQ(level.w().GetStore().Get("Nivel" + std::to_string(n - 1)), c.won ? 1 : 0);
  if (!c.won) {
    EXPECT_TRUE(level.w().GetStore().All().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(WonAndLost, LevelKinds, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& p) {
                           return std::string(p.param.scene) + (p.param.won ? "Won" : "Lost");
                         });
