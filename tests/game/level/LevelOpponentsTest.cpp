// The opponents of every level scene: the row's AI cars on their grid slots with the row's
// speed limits and laps, following the track's waypoints, listed in the player car's Enemigos;
// and the walls and barrels that crash the player.
#include <gtest/gtest.h>

#include <memory>

#include "../GameWorld.h"
#include "../LevelRun.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider.h"
#include "engine/store/Store.h"
#include "game/car/Car2DController.h"
#include "game/level/LevelScene.h"
#include "game/level/TrackBuilder.h"
#include "game/opponents/CocheAI4.h"
#include "game/state/EstadoJuego.h"
#include "game/track/ColisionDura.h"
#include "game/track/WayPoint.h"

using namespace derrape;
using namespace derrape::testing;

TEST(LevelOpponents, EveryLevelRacesItsRowsOpponentsFromTheirGridSlots) {
  for (const LevelRow& row : LevelContentForTests()->rows) {
    SCOPED_TRACE(row.scene);
    GameWorld g;
    RegisterLevelScenes(g.world(), LevelContentForTests());
    g.world().LoadSceneNow(row.scene);
    g.Run(1);
    const TrackGeometry& geometry = LevelContentForTests()->tracks.find(row.track)->second.geometry;
    const Car2DController* car = g.world().Find("Coche")->Get<Car2DController>();
    ASSERT_EQ(car->Enemigos.size(), row.opponents.size());
    for (std::size_t k = 0; k < row.opponents.size(); ++k) {
      Object* e = car->Enemigos[k];
      ASSERT_NE(e, nullptr);
      EXPECT_EQ(e->Name(), "Enemigo" + std::to_string(k + 1));
      EXPECT_EQ(e->Tag(), "Enemigo");
      EXPECT_EQ(e->Parent(), nullptr);
      const CocheAI4* ia = e->Get<CocheAI4>();
      ASSERT_NE(ia, nullptr);
      EXPECT_FLOAT_EQ(ia->maxVelocidadOriginal, row.opponents[k].speed);
      EXPECT_EQ(ia->TotalVueltas, row.TotalVueltas);
      EXPECT_EQ(ia->Camino, g.world().Find(kGrupoCamino));
      EXPECT_EQ(ia->path.size(), geometry.waypoints.size());
      EXPECT_NE(e->Get<ColisionDura>(), nullptr);
      const Vec2 slot = geometry.grid[static_cast<std::size_t>(row.opponents[k].slot)].at;
      EXPECT_NEAR(e->GetTransform().Position().x, slot.x, 1e-3f);
      EXPECT_NEAR(e->GetTransform().Position().y, slot.y, 1e-3f);
    }
    for (const auto& muro : g.world().Find("Circuito/Muros")->Children())
      EXPECT_NE(muro->Get<ColisionDura>(), nullptr) << muro->Name();
    const TrackLayout& layout = LevelContentForTests()->tracks.find(row.track)->second.layout;
    for (std::size_t i = 0; i < layout.barrels.size(); ++i) {
      Object* bidon = g.world().Find("Circuito/Objetos/Bidon" + std::to_string(i));
      ASSERT_NE(bidon, nullptr);
      EXPECT_NE(bidon->Get<ColisionDura>(), nullptr);
      ASSERT_NE(bidon->Get<CircleCollider>(), nullptr);
      EXPECT_FALSE(bidon->Get<CircleCollider>()->IsTrigger());
    }
    EXPECT_FALSE(g.Logged("not registered"));
    EXPECT_FALSE(g.Logged("CocheAI4 on"));  // No AI car misses a collaborator.
  }
}

// Level 1 with the player's car out of the race: the opponent laps the oval through the real
// triggers and ends the level for the player, who goes back to the menu with nothing stored.
TEST(LevelOpponents, AnOpponentFinishingFirstSendsThePlayerBackWithNothingStored) {
  GameWorld g;
  RegisterLevelScenes(g.world(), LevelContentForTests());
  g.world().LoadSceneNow("Pista1");
  g.Run(1);
  g.world().Find("Coche")->SetActive(false);
  EstadoJuego* estado = g.world().Find("EstadoJuego")->Get<EstadoJuego>();
  estado->carreraIniciada = true;
  const CocheAI4* ia = g.world().Find("Enemigo1")->Get<CocheAI4>();
  int frames = 0;
  for (; frames < 50 * 90 && ia->vueltas == 0; ++frames) g.Run(1);
  EXPECT_EQ(ia->vueltas, 1);
  EXPECT_EQ(estado->mensaje1, "EVENT FAILED");
  EXPECT_EQ(estado->escena2, "Menu");
  g.Run(50);  // The fade-out, then the message scene.
  EXPECT_EQ(g.world().CurrentScene(), "Inicio");
  EXPECT_FALSE(estado->completados[0]);
  EXPECT_EQ(g.world().GetStore().Get("Nivel0"), 0);
}
