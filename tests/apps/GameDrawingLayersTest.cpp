// The drawing order the game brings from its content folder to every view of the world.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "apps/derrape/GameApp.h"
#include "engine/core/World.h"
#include "tests/support/ScratchDir.h"

using namespace derrape;
namespace fs = std::filesystem;

namespace {

bool Logged(World& world, const std::string& part) {
  for (const auto& line : world.GetLog().Lines()) {
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

TEST(GameDrawingLayers, TyreMarksDrawUnderCarsAndBridgesOver) {
  Options options;
  options.store = "memory";
  auto world = MakeWorld(options);
  const DrawingLayers layers = GameDrawingLayers(*world);
  const auto index = [&](const char* name) { return layers.Index(name).value_or(-1); };
  EXPECT_EQ(index("Fondo"), 0);
  EXPECT_LT(index("Default"), index("Abajo"));
  EXPECT_LT(index("Abajo"), index("Coches"));
  // A car on the road under a bridge ("Suelo") draws under the deck and whatever is on it.
  EXPECT_LT(index("Coches"), index("Suelo"));
  EXPECT_LT(index("Suelo"), index("Puente"));
  EXPECT_LT(index("Puente"), index("Encima"));
  EXPECT_EQ(index("UI"), layers.Count() - 1);
  EXPECT_FALSE(layers.Index("Nubes").has_value());
  EXPECT_FALSE(layers.Index("default").has_value());  // Names are exact.
  EXPECT_FALSE(Logged(*world, kDrawingLayersFile));
}

TEST(GameDrawingLayers, ABadFileLeavesTheEngineOrderAndTheLogSaysWhy) {
  const testutil::ScratchDir scratch("derrape-bad-drawing-layers");
  const fs::path& dir = scratch.Path();
  std::ofstream(dir / kDrawingLayersFile) << R"({"drawingLayers": ["Fondo", "Fondo"]})";
  Options options;
  options.store = "memory";
  options.content = dir.string();
  auto world = MakeWorld(options);
  const DrawingLayers layers = GameDrawingLayers(*world);
  EXPECT_EQ(layers.Names(), std::vector<std::string>{"Default"});
  EXPECT_TRUE(Logged(
      *world, (dir / kDrawingLayersFile).string() + ": drawing layer \"Fondo\" is listed twice"));
}
