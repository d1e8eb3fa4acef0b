// Every game component type is registered, dumps every field and reads back what it writes,
// so scene files and run reports can carry all of them.
#include <gtest/gtest.h>

#include "../engine/SceneFixture.h"
#include "GameWorld.h"

using namespace derrape;
using namespace derrape::testing;

TEST(GameTypes, EveryFieldRoundTrips) {
  for (const char* type : {"EstadoJuego", "Car2DController", "SombraFollow", "UIMover",
                           "UIComponent", "MostrarMensaje"}) {
    GameWorld g;
    ExpectFieldsRoundTrip(g.world(), type);
  }
}

TEST(GameTypes, PrivateDrivingStateCannotBeSetFromAScene) {
  GameWorld g;
  EXPECT_THROW(g.Build(R"({"objects": [{"name": "Coche", "components": [
                 {"type": "Car2DController", "tiempoTurbo": 150}]}]})"),
               SceneError);
}
