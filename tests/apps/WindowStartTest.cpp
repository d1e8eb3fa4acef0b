// What a window's start decides and reports before its first frame: the renderer a machine
// without a graphics device gets, and the start-up timings asked for by the environment.
#include <gtest/gtest.h>

#include <fstream>

#include "apps/derrape/StartTimes.h"
#include "apps/derrape/window/RendererChoice.h"
#include "tests/support/ScratchDir.h"

using namespace derrape;

namespace {

struct DeviceCase {
  const char* what;
  std::vector<const char*> entries;  // Files in the device folder; none: no folder at all.
  bool folder;
  RendererKind expected;
};

}  // namespace

TEST(WindowStart, TheSoftwareRendererOnlyWhereThereIsNoGraphicsDevice) {
#ifndef __linux__
  GTEST_SKIP() << "the graphics device folder is Linux's";
#endif
  const DeviceCase cases[] = {
      {"no device folder", {}, false, RendererKind::kSoftware},
      {"an empty device folder", {}, true, RendererKind::kSoftware},
      {"a render node", {"renderD128"}, true, RendererKind::kAccelerated},
      {"a card only", {"card0"}, true, RendererKind::kAccelerated},
      {"links but no device", {"by-path"}, true, RendererKind::kSoftware},
  };
  for (const DeviceCase& c : cases) {
    SCOPED_TRACE(c.what);
    const testutil::ScratchDir scratch("derrape-dri");
    const std::filesystem::path dri = scratch.Path() / "dri";
    if (c.folder) std::filesystem::create_directory(dri);
    for (const char* entry : c.entries) std::ofstream(dri / entry) << "";
    EXPECT_EQ(ChooseRenderer(dri), c.expected);
  }
}

TEST(WindowStart, StartTimesListTheStepsInOrderOnlyWhenAskedFor) {
  StartTimes off(false);
  off.Mark("world made");
  EXPECT_EQ(off.Lines(), "");

  StartTimes on(true);
  on.Mark("world made");
  on.Mark("window");
  const std::string lines = on.Lines();
  const auto world = lines.find("start: world made");
  const auto window = lines.find("start: window");
  ASSERT_NE(world, std::string::npos) << lines;
  ASSERT_NE(window, std::string::npos) << lines;
  EXPECT_LT(world, window);
  EXPECT_NE(lines.find(" ms  (+"), std::string::npos) << lines;
  // Reported once the first frame is shown; the frames after it are not the start.
  on.Report();
  on.Mark("frame shown");
  EXPECT_EQ(on.Lines(), lines);
}
