// Where a headless run writes its report, recording and screenshots is settled before it runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "apps/derrape/GameApp.h"
#include "tests/support/ScratchDir.h"

using namespace derrape;
namespace fs = std::filesystem;

namespace {

// Each test gets an emptied folder and a three-frame Sandbox run, fills in the output paths it is
// about and calls Run.
class RunOutputs : public ::testing::Test {
 protected:
  RunOutputs() {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    options_.headless = true;
    options_.store = "memory";
    options_.scene = "Sandbox";
    options_.frames = 3;
  }
  ~RunOutputs() override { fs::remove_all(dir_); }

  // The exit code and what the run printed on its error output.
  std::pair<int, std::string> Run() {
    ::testing::internal::CaptureStderr();
    const int code = RunHeadless(options_);
    return {code, ::testing::internal::GetCapturedStderr()};
  }

  const testutil::ScratchDir scratch_{"derrape-outputs"};
  // Declared after scratch_, because members are initialised in declaration order and this one
  // reads its path.
  const fs::path dir_ = scratch_.Path();
  Options options_;
};

TEST_F(RunOutputs, MissingFoldersAreMade) {
  // Two levels are missing here, so making only the direct parent would not be enough.
  options_.report = (dir_ / "informes" / "hoy" / "report.json").string();
  options_.record = (dir_ / "grabaciones" / "input.json").string();
  options_.screenshot = (dir_ / "fotos" / "final.png").string();
  const auto [code, said] = Run();
  EXPECT_EQ(code, 0) << said;
  EXPECT_TRUE(fs::is_regular_file(options_.report));
  EXPECT_TRUE(fs::is_regular_file(options_.record));
  EXPECT_TRUE(fs::is_regular_file(options_.screenshot));
}

struct BlockedCase {
  const char* name;
  // A pointer to member, so one test body can block whichever output the case names.
  std::string Options::*field;
  const char* option;
};

void PrintTo(const BlockedCase& c, std::ostream* os) { *os << c.option; }

// WithParamInterface adds GetParam alone; TestWithParam would bring in a second Test base beside
// the fixture's.
class BlockedOutput : public RunOutputs, public ::testing::WithParamInterface<BlockedCase> {};

// The good output is written only by a run that happened: it stays absent when the bad one
// stops the game first.
TEST_P(BlockedOutput, StopsTheRunBeforeItStarts) {
  // A plain file stands where a folder is needed, so out.json cannot be made under it whatever the
  // permissions.
  std::ofstream(dir_ / "archivo") << "not a folder";
  const BlockedCase& c = GetParam();
  const std::string blocked = (dir_ / "archivo" / "out.json").string();
  options_.*c.field = blocked;
  // The good path must go to an output that is not blocked: the recording when the report is
  // blocked, the report otherwise.
  const bool reportBlocked = c.field == &Options::report;
  const std::string good = (dir_ / "good.json").string();
  (reportBlocked ? options_.record : options_.report) = good;
  const auto [code, said] = Run();
  EXPECT_EQ(code, 2) << said;
  EXPECT_NE(said.find(std::string(c.option) + " " + blocked), std::string::npos) << said;
  EXPECT_FALSE(fs::exists(good)) << "the run went ahead";
}

TEST_F(RunOutputs, AFolderWhereTheReportShouldBeIsRefused) {
  fs::create_directories(dir_ / "report.json");
  options_.report = (dir_ / "report.json").string();
  const auto [code, said] = Run();
  EXPECT_EQ(code, 2);
  EXPECT_NE(said.find("is a folder"), std::string::npos) << said;
  // The refused run must leave the folder in place, not replace it with a file.
  EXPECT_TRUE(fs::is_directory(options_.report));
}

// The last argument names the instances, such as StopsTheRunBeforeItStarts/Report; GoogleTest
// wants letters, digits and underscores there, so the dashed option could not serve.
INSTANTIATE_TEST_SUITE_P(Outputs, BlockedOutput,
                         ::testing::Values(BlockedCase{"Report", &Options::report, "--report"},
                                           BlockedCase{"Record", &Options::record, "--record"},
                                           BlockedCase{"Screenshot", &Options::screenshot,
                                                       "--screenshot"}),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
