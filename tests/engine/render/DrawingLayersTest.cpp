#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/render/DrawingLayers.h"

using namespace derrape;

TEST(DrawingLayers, DefaultOrderPutsTyreMarksUnderCarsAndBridgesOver) {
  const DrawingLayers layers;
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
}

TEST(DrawingLayers, CustomOrderRefusesEmptyAndRepeatedNames) {
  const DrawingLayers custom({"Suelo", "Coches"});
  EXPECT_EQ(custom.Index("Coches"), 1);
  EXPECT_FALSE(custom.Index("Default").has_value());
  EXPECT_THROW(DrawingLayers({"A", ""}), std::invalid_argument);
  try {
    const DrawingLayers repeated({"A", "B", "A"});
    FAIL() << "a repeated layer was accepted";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("\"A\""), std::string::npos) << e.what();
  }
}
