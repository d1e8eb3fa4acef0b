// Every component type the game registers at start (the engine's, the game's and the sandbox's,
// in the registry the app fills) dumps every field and reads back what it writes, so any of them
// can stand in a scene file and in a run report.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../engine/SceneFixture.h"
#include "apps/derrape/GameApp.h"
#include "engine/core/World.h"

using namespace derrape;
using namespace derrape::testing;

TEST(RegisteredTypes, EveryFieldOfEveryTypeRoundTrips) {
  Options options;
  options.headless = true;
  options.store = "memory";
  auto world = MakeWorld(options);
  const std::vector<std::string> names = world->Types().Names();
  // One of each registering part, so this is the whole registry and not an empty one.
  for (const char* expected : {"Body", "Camera", "Sound", "Button", "EstadoJuego", "CameraFollow",
                               "Camera1PFollow", "CambiaCamaraTipo", "InputPusher"}) {
    EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
  }
  // A pause button must name its action: the loader refuses its empty default.
  const Json start = {{"BotonPausa", {{"accion", "Resume"}}}};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    // A world each, so what one type does when made cannot touch the next.
    ExpectFieldsRoundTrip(*MakeWorld(options), name, start.value(name, Json::object()));
  }
}
