/*
 * Checks the ordered list of drawing layers, built in code or read from JSON. Building a bad list
 * directly throws, while parsing or reading a bad file returns a DrawingLayersParse with an error
 * that starts with the file name and with the engine's own order as its layers, so the caller
 * still has a list to use.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/DrawingLayers.h"
#include "engine/render/DrawingLayersFile.h"

using namespace derrape;

namespace {

// The order expected both from a default DrawingLayers and after any refused file.
const std::vector<std::string> kEngineOrder = {"Default"};

}  // namespace

TEST(DrawingLayers, TheEngineAloneHasOneLayerForEverything) {
  const DrawingLayers layers;
  EXPECT_EQ(layers.Names(), kEngineOrder);
  EXPECT_EQ(layers.Index("Default"), 0);
  // A game's names mean nothing to the engine until the game brings its order.
  EXPECT_FALSE(layers.Index("Coches").has_value());
}

TEST(DrawingLayers, CustomOrderRefusesEmptyAndRepeatedNames) {
  const DrawingLayers custom({"Suelo", "Coches"});
  EXPECT_EQ(custom.Index("Coches"), 1);
  // A list built in code may leave out "Default"; a file may not, as the NoDefault case shows.
  EXPECT_FALSE(custom.Index("Default").has_value());
  EXPECT_THROW(DrawingLayers({"A", ""}), std::invalid_argument);
  try {
    const DrawingLayers repeated({"A", "B", "A"});
    FAIL() << "a repeated layer was accepted";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("\"A\""), std::string::npos) << e.what();
  }
}

TEST(DrawingLayersFile, AGoodFileGivesItsOrderBackToFront) {
  const DrawingLayersParse parsed =
      ParseDrawingLayers(R"({"drawingLayers": ["Fondo", "Default", "Coches"]})", "layers.json");
  ASSERT_TRUE(parsed.Ok()) << parsed.error;
  EXPECT_EQ(parsed.layers.Names(), (std::vector<std::string>{"Fondo", "Default", "Coches"}));
}

// One refused file: its text and a part of the error it must give. The name becomes part of the
// test's name, so it must be unique and hold only letters and digits.
struct BadLayers {
  const char* name;
  const char* text;
  const char* says;
};

class DrawingLayersFileBad : public ::testing::TestWithParam<BadLayers> {};

TEST_P(DrawingLayersFileBad, IsRefusedWithTheEngineOrderAndWhy) {
  const DrawingLayersParse parsed = ParseDrawingLayers(GetParam().text, "my/layers.json");
  EXPECT_FALSE(parsed.Ok());
  // Searching backwards from position 0 can only match at the very start, so this is a prefix
  // check.
  EXPECT_EQ(parsed.error.rfind("my/layers.json: ", 0), 0u) << parsed.error;
  EXPECT_NE(parsed.error.find(GetParam().says), std::string::npos) << parsed.error;
  EXPECT_EQ(parsed.layers.Names(), kEngineOrder);
}

// Entries are counted from 0, so the 3 in ["Default", 3] is reported as entry 1. The number 1e999
// is beyond the range of a double and is refused as bad JSON, before its type is looked at.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawingLayersFileBad,
    ::testing::Values(
        BadLayers{"BrokenJson", R"({"drawingLayers": ["Fondo",)", "not valid JSON"},
        BadLayers{"NumberTooLarge", R"({"drawingLayers": [1e999]})", "not valid JSON"},
        BadLayers{"NotAnObject", R"(["Default"])", "must be an object"},
        BadLayers{"UnknownField", R"({"drawingLayers": ["Default"], "order": 1})",
                  "unknown field \"order\""},
        BadLayers{"NoList", R"({})", "missing field \"drawingLayers\""},
        BadLayers{"NotAList", R"({"drawingLayers": "Default"})", "must be a list"},
        BadLayers{"NotAName", R"({"drawingLayers": ["Default", 3]})", "entry 1 must be a name"},
        BadLayers{"EmptyName", R"({"drawingLayers": ["Default", ""]})", "needs a name"},
        BadLayers{"Repeated", R"({"drawingLayers": ["Default", "Coches", "Coches"]})",
                  "\"Coches\" is listed twice"},
        BadLayers{"NoDefault", R"({"drawingLayers": ["Fondo", "Coches"]})", "\"Default\""}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(DrawingLayersFile, AFileIsReadAndAMissingOneSaysSo) {
  const std::filesystem::path dir =
      std::filesystem::path(::testing::TempDir()) / "derrape-drawing-layers-file";
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "drawing_layers.json";
  // The unnamed stream closes at the end of this statement, so the text is on disk before the read
  // below.
  std::ofstream(file) << R"({"drawingLayers": ["Default", "UI"]})";
  const DrawingLayersParse read = ReadDrawingLayersFile(file);
  ASSERT_TRUE(read.Ok()) << read.error;
  EXPECT_EQ(read.layers.Index("UI"), 1);

  const DrawingLayersParse missing = ReadDrawingLayersFile(dir / "none.json");
  EXPECT_EQ(missing.error, (dir / "none.json").string() + ": cannot be read");
  EXPECT_EQ(missing.layers.Names(), kEngineOrder);
}
