// The AI car on the real tracks: from its grid slot it laps every track of the level table,
// following the racing line round the walls, bridges and jumps.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "../GameWorld.h"
#include "../LevelRun.h"
#include "engine/core/World.h"
#include "game/level/LevelScene.h"
#include "game/opponents/CocheAI4.h"
#include "game/state/EstadoJuego.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

struct Vuelta {
  int vueltas = 0;
  float segundos = 0;  // Simulated, from the start of the race to the first lap.
  int sinAvance = 0;   // Longest run of seconds without a waypoint counted.
};

// Races one opponent at `speed` on `track` (the player's car parked at the start) until it
// completes a lap or `limite` simulated seconds pass.
Vuelta Lap(const std::string& track, float speed, float limite) {
  LevelRow row;
  for (const LevelRow& r : LevelContentForTests()->rows) {
    if (r.track == track) row = r;
  }
  row.kind = LevelKind::kRace;
  row.TotalVueltas = 3;
  row.opponents = {Opponent{1, speed}};
  GameWorld g;
  g.world().Scenes().AddBuilder(
      "Prueba", [&row](World& w) { BuildLevelScene(w, *LevelContentForTests(), row); });
  g.world().LoadSceneNow("Prueba");
  g.Run(1);
  EstadoJuego* estado = g.world().Find("EstadoJuego")->Get<EstadoJuego>();
  CocheAI4* ia = g.world().Find("Enemigo1")->Get<CocheAI4>();
  Object* coche = g.world().Find("Coche");
  coche->SetActive(false);
  estado->carreraIniciada = true;
  Vuelta v;
  int ultimo = 0;
  float desde = 0;
  for (int f = 0; f < static_cast<int>(limite / kStep) && ia->vueltas == 0; ++f) {
    g.Run(1);
    v.segundos += kStep;
    if (ia->ContadorWP != ultimo) {
      ultimo = ia->ContadorWP;
      desde = v.segundos;
    }
    v.sinAvance = std::max(v.sinAvance, static_cast<int>(v.segundos - desde));
  }
  v.vueltas = ia->vueltas;
  return v;
}

TEST(OpponentLaps, EveryTrackIsLappedAcrossTheSpeedsOfTheTable) {
  for (const char* track :
       {"ovalo", "rectangulo", "ele", "horquilla", "rapida", "revirada", "ocho", "salto"}) {
    for (float speed : {4.0f, 7.0f, 10.2f}) {
      SCOPED_TRACE(std::string(track) + " at " + std::to_string(speed));
      const Vuelta v = Lap(track, speed, 200);
      EXPECT_EQ(v.vueltas, 1);
      // The lap times go into the test report (--gtest_output=xml).
      RecordProperty(std::string(track) + "_" + std::to_string(speed).substr(0, 4),
                     std::to_string(v.segundos));
      EXPECT_LT(v.sinAvance, 5) << "stuck somewhere on the way";
    }
  }
}

}  // namespace
