// The command line: numbers that are not real numbers stop the game before it starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/derrape/Options.h"

using namespace derrape;

namespace {

struct Parsed {
  // Empty when the command line was accepted; otherwise the exit code the game should stop with.
  std::optional<int> code;
  std::string said;
  Options options;
};

Parsed Parse(std::vector<std::string> args) {
  // The program name goes in before any pointer is taken, since a later insertion could move the
  // strings argv points into.
  args.insert(args.begin(), "derrape");
  std::vector<char*> argv;
  argv.reserve(args.size());
  for (std::string& a : args) argv.push_back(a.data());
  Parsed p;
  ::testing::internal::CaptureStderr();
  ::testing::internal::CaptureStdout();
  p.code = ParseOptions(static_cast<int>(argv.size()), argv.data(), p.options);
  // Both streams are joined, so the checks hold whichever one the message went to.
  p.said = ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();
  return p;
}

struct NumberCase {
  const char* option;
  const char* value;
  const char* said;  // Empty: accepted.
};

// GoogleTest finds this by argument lookup and shows a failing case as, say, --dt nan.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.option << " " << c.value; }

class TimeOptions : public ::testing::TestWithParam<NumberCase> {};

TEST_P(TimeOptions, TakeOnlyFiniteNumbersInRange) {
  const NumberCase& c = GetParam();
  const Parsed p = Parse({"--headless", c.option, c.value});
  if (*c.said == '\0') {
    EXPECT_FALSE(p.code) << p.said;
    return;
  }
  // Stops here when no code came back, because the next line dereferences it.
  ASSERT_TRUE(p.code) << c.option << " " << c.value << " was accepted";
  EXPECT_NE(*p.code, 0);
  EXPECT_NE(p.said.find(c.option), std::string::npos) << p.said;
  EXPECT_NE(p.said.find(c.said), std::string::npos) << p.said;
}

// 1e400 overflows a double, whose largest value is about 1.8e308, so it must be refused as inf is.
// The last case checks only for the option's name, not the wording.
INSTANTIATE_TEST_SUITE_P(
    Options, TimeOptions,
    ::testing::Values(NumberCase{"--dt", "0.02", ""}, NumberCase{"--step", "0.01", ""},
                      NumberCase{"--dt", "nan", "finite"}, NumberCase{"--dt", "NaN", "finite"},
                      NumberCase{"--dt", "inf", "finite"}, NumberCase{"--dt", "1e400", "finite"},
                      NumberCase{"--step", "nan", "finite"}, NumberCase{"--step", "-inf", "finite"},
                      NumberCase{"--dt", "2", "not in range"},
                      NumberCase{"--step", "zero", "--step"}));

TEST(Options, AcceptedTimesAreTheOnesGiven) {
  const Parsed p = Parse({"--headless", "--dt", "0.05", "--step", "0.01"});
  ASSERT_FALSE(p.code) << p.said;
  EXPECT_FLOAT_EQ(p.options.dt, 0.05f);
  EXPECT_FLOAT_EQ(p.options.step, 0.01f);
}

}  // namespace
