// A file written in one step: the new text replaces the old whole, its folder is made when
// missing, and a write that cannot go through leaves the old file and no scratch behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/AtomicFile.h"
#include "tests/support/ScratchDir.h"

using namespace derrape;
namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(AtomicFile, ReplacesTheTextAndMakesTheFolder) {
  const testutil::ScratchDir scratch("derrape-atomic");
  const fs::path file = scratch.Path() / "a" / "b" / "bindings.json";
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(file, "first, and longer than the second", error)) << error;
  ASSERT_TRUE(WriteFileAtomically(file, "second", error)) << error;
  EXPECT_EQ(Read(file), "second");
  EXPECT_FALSE(fs::exists(AtomicScratchPath(file)));
}

TEST(AtomicFile, AFailedWriteLeavesTheOldFile) {
  const testutil::ScratchDir scratch("derrape-atomic");
  // The scratch file cannot be made: the old file stays as it was.
  const fs::path file = scratch.Path() / "bindings.json";
  std::ofstream(file) << "old";
  fs::create_directories(AtomicScratchPath(file) / "in-the-way");
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(file, "new", error));
  EXPECT_NE(error.find(file.string() + ": cannot be written"), std::string::npos) << error;
  EXPECT_EQ(Read(file), "old");
  EXPECT_TRUE(fs::is_directory(AtomicScratchPath(file) / "in-the-way"));

  // The rename cannot replace what is there (a folder): the scratch file goes again.
  const fs::path folder = scratch.Path() / "taken";
  fs::create_directories(folder / "inside");
  EXPECT_FALSE(WriteFileAtomically(folder, "new", error));
  EXPECT_NE(error.find(folder.string() + ": cannot be replaced"), std::string::npos) << error;
  EXPECT_TRUE(fs::is_directory(folder / "inside"));
  EXPECT_FALSE(fs::exists(AtomicScratchPath(folder)));
}

}  // namespace
