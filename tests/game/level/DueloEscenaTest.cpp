// The split-screen match scenes through the real loop: every "Multi" + m loads on its track with
// both cars, a camera on each half and the two-player track parts, and a match raced by script
// to its end goes through "Fin2Players" back to the menu with its result stored.
#include <gtest/gtest.h>

#include <string>

#include "../GameWorld.h"
#include "../LevelRun.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/store/Store.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiText.h"
#include "game/level/ArenaEscena.h"
#include "game/level/DueloEscena.h"
#include "game/level/LevelScene.h"
#include "game/level/MenuEscena.h"
#include "game/level/TrackBuilder.h"
#include "game/state/EstadoJuego.h"
#include "game/twoplayer/Car2DControllerP1.h"
#include "game/twoplayer/Car2DControllerP2.h"
#include "game/twoplayer/WayPointP1.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

// Null means either the object or its component is missing. The loading test asserts on that
// first; the other tests dereference the result directly.
EstadoJuego* Estado(World& w) {
  Object* o = w.Find("EstadoJuego");
  return o ? o->Get<EstadoJuego>() : nullptr;
}

// Drops `coche` into each waypoint of its racing line in turn, one frame each, `vueltas` times.
void Recorrer(GameWorld& g, Object& coche, const std::vector<WayPoint*>& path, int vueltas) {
  // The car is teleported, not driven, so each position needs its own frame: without the Run the
  // world would only see where the last move left it. With 20 waypoints and 3 laps this takes 60
  // frames.
  for (int v = 0; v < vueltas; ++v) {
    for (const WayPoint* wp : path) {
      coche.GetTransform().SetPosition(wp->GetTransform().Position());
      // Speed left from the previous frame would carry the car off the waypoint during the step,
      // so it is cleared at each stop.
      coche.Get<Body>()->SetVelocity(Vec2(0, 0));
      g.Run(1);
    }
  }
}

}  // namespace

TEST(DueloEscenas, EveryMatchLoadsBothCarsOnTheirHalvesOnATwoPlayerTrack) {
  for (int partido = 1; partido <= kPartidos; ++partido) {
    SCOPED_TRACE(partido);
    // Each match gets a new world, so the log and the game state carry nothing over from the match
    // before.
    GameWorld g;
    RegisterLevelScenes(g.world(), LevelContentForTests());
    RegisterMenuScene(g.world(), LevelContentForTests());
    ASSERT_NO_THROW(g.world().LoadSceneNow(EscenaDuelo(partido)));
    g.Run(3);
    EXPECT_FALSE(g.Logged("is not registered"));
    ASSERT_NE(Estado(g.world()), nullptr);
    EXPECT_EQ(Estado(g.world())->multiNivel, partido);
    Object* c1 = g.world().Find("CocheP1");
    Object* c2 = g.world().Find("CocheP2");
    ASSERT_NE(c1, nullptr);
    ASSERT_NE(c2, nullptr);
    auto* p1 = c1->Get<Car2DControllerP1>();
    auto* p2 = c2->Get<Car2DControllerP2>();
    ASSERT_NE(p1, nullptr);
    ASSERT_NE(p2, nullptr);
    EXPECT_EQ(c1->Tag(), "Player1");
    EXPECT_EQ(c2->Tag(), "Player2");
    EXPECT_NE(c1->GetTransform().Position(), c2->GetTransform().Position());
    const Object* camino = g.world().Find(kGrupoCamino);
    ASSERT_NE(camino, nullptr);
    ASSERT_FALSE(p1->Path().empty());
    // The group holds one child for each waypoint, so equal counts mean that the car's path left
    // none out.
    EXPECT_EQ(p1->Path().size(), camino->ChildCount());
    // The cast is null for a waypoint of another class, which catches a track built with the
    // single-player parts.
    for (const WayPoint* wp : p1->Path()) EXPECT_NE(dynamic_cast<const WayPointP1*>(wp), nullptr);
    const Camera* cam1 = g.world().Find("Camara1")->Get<Camera>();
    const Camera* cam2 = g.world().Find("Camara2")->Get<Camera>();
    // A viewport is a start and a size in fractions of the screen: the first camera covers x from
    // 0 to 0.5, the second from 0.5 to 1, both at full height.
    EXPECT_EQ(cam1->viewport, (Rect{{0, 0}, {0.5f, 1}}));
    EXPECT_EQ(cam2->viewport, (Rect{{0.5f, 0}, {0.5f, 1}}));
    EXPECT_FLOAT_EQ(cam1->size, 6);  // Top-down and far at the start.
    EXPECT_EQ(g.world().Find("Interfaz/Cuenta")->Get<UiText>()->text, "3");
  }
}

TEST(DueloEscenas, AScriptedMatchEndsThroughFin2PlayersBackInTheMenu) {
  struct Caso {
    int partido;
    bool ganaP2;
  };
  // The two cases cover both winners and both a first and a later match, so a fixed winner or a
  // fixed result index would fail one of them.
  for (const Caso c : {Caso{1, false}, Caso{5, true}}) {
    SCOPED_TRACE(c.partido);
    GameWorld g;
    RegisterLevelScenes(g.world(), LevelContentForTests());
    RegisterMenuScene(g.world(), LevelContentForTests());
    g.world().LoadSceneNow(EscenaDuelo(c.partido));
    g.Run(1);
    EstadoJuego& estado = *Estado(g.world());
    // The laps are driven only after the start. The cap of 400 frames, 8 s at 1/50 s each, keeps a
    // countdown that never ends from hanging the test; the assertion after it then reports it.
    for (int i = 0; i < 400 && !estado.carreraIniciada; ++i) g.Run(1);
    ASSERT_TRUE(estado.carreraIniciada);
    Object& ganador = *g.world().Find(c.ganaP2 ? "CocheP2" : "CocheP1");
    // Player 1's path serves for either winner, so player 2's car is taken through the same
    // waypoints in the same order.
    const auto& path = g.world().Find("CocheP1")->Get<Car2DControllerP1>()->Path();
    Recorrer(g, ganador, path, kVueltasDuelo);
    for (int i = 0; i < 300 && g.world().CurrentScene() != "Fin2Players"; ++i) g.Run(1);
    ASSERT_EQ(g.world().CurrentScene(), "Fin2Players");
    // The new scene's components need frames of their own before the result text can be read.
    g.Run(2);
    EXPECT_EQ(g.world().Find("Interfaz/Posicion")->Get<UiText>()->text,
              c.ganaP2 ? "PLAYER 2 WINS!" : "PLAYER 1 WINS!");
    // No key is pressed here: the end screen has to leave by itself within 600 frames, 12 s.
    for (int i = 0; i < 600 && g.world().CurrentScene() != "Menu"; ++i) g.Run(1);
    EXPECT_EQ(g.world().CurrentScene(), "Menu");
    // Matches count from 1 and results from 0: match 5 won by player 2 gives DosPlayers[4] == 2,
    // and the store keeps the same 2 under "DosPlayers4".
    EXPECT_EQ(Estado(g.world())->DosPlayers[static_cast<std::size_t>(c.partido - 1)],
              c.ganaP2 ? 2 : 1);
    EXPECT_EQ(g.world().GetStore().Get("DosPlayers" + std::to_string(c.partido - 1)),
              c.ganaP2 ? 2 : 1);
  }
}

TEST(ArenaEscenas, EachArenaHasBothCarsInBattleCoverKitsAndRunsToTheMenu) {
  for (int arena = 1; arena <= kArenas; ++arena) {
    SCOPED_TRACE(arena);
    GameWorld g;
    RegisterLevelScenes(g.world(), LevelContentForTests());
    RegisterMenuScene(g.world(), LevelContentForTests());
    ASSERT_NO_THROW(g.world().LoadSceneNow(EscenaArena(arena)));
    g.Run(3);
    EXPECT_FALSE(g.Logged("is not registered"));
    auto* p1 = g.world().Find("CocheP1")->Get<Car2DControllerP1>();
    auto* p2 = g.world().Find("CocheP2")->Get<Car2DControllerP2>();
    ASSERT_NE(p1, nullptr);
    ASSERT_NE(p2, nullptr);
    EXPECT_TRUE(p1->batalla);
    EXPECT_TRUE(p2->batalla);
    EXPECT_GE(p1->Path().size(), 4u);  // Kit places.
    EXPECT_NE(g.world().Find("Botiquin0"), nullptr);
    EXPECT_GE(g.world().Find("Circuito/Muros")->ChildCount(), 6u);  // Four sides and cover.
    // Three frames have run, yet the clock must still be full: one running since the load would
    // already be down 0.06 s, to 89.94.
    EXPECT_EQ(g.world().Find("Interfaz/Tiempo")->Get<UiText>()->text, "90.0");
    EstadoJuego& estado = *Estado(g.world());
    for (int i = 0; i < 400 && !estado.carreraIniciada; ++i) g.Run(1);
    // The pause menu is whole (a split-screen menu has no camera buttons) and resumes.
    p1->PonerPause();
    // A frame passes between each call and its check, so the flag must also outlast the world's
    // own update.
    g.Run(1);
    EXPECT_TRUE(estado.pause);
    EXPECT_FALSE(g.Logged("pieces of the pause menu are left out"));
    p1->Resume();
    g.Run(1);
    EXPECT_FALSE(estado.pause);
    // Setting the field skips the damage code; the following frames must notice the empty life and
    // end the battle.
    p1->vida = 0;  // Player 1 is wrecked: player 2 wins.
    for (int i = 0; i < 300 && g.world().CurrentScene() != "Fin2Players"; ++i) g.Run(1);
    ASSERT_EQ(g.world().CurrentScene(), "Fin2Players");
    g.Run(2);
    EXPECT_EQ(g.world().Find("Interfaz/Posicion")->Get<UiText>()->text, "PLAYER 2 WINS!");
    for (int i = 0; i < 600 && g.world().CurrentScene() != "Menu"; ++i) g.Run(1);
    EXPECT_EQ(g.world().CurrentScene(), "Menu");
    // In a match 1 or 2 names the winner, so 0 throughout shows that this win was not recorded.
    for (int r : Estado(g.world())->DosPlayers) EXPECT_EQ(r, 0);  // A battle is not kept.
  }
}

TEST(DueloEscenas, TheMiddleLineDividesTheWholeHeightUnderTheClockOnEveryShape) {
  // On an upright screen the canvas is taller than the 720 it is laid out on: a line measured
  // for 720 left the top of the two halves undivided.
  struct Caso {
    int w, h;
  };
  for (const Caso& c : {Caso{1280, 720}, Caso{720, 1280}, Caso{1920, 1080}, Caso{1080, 2400}}) {
    SCOPED_TRACE(c.w);
    SCOPED_TRACE(c.h);
    GameWorld g;
    g.world().App().SetScreenSize(c.w, c.h);
    RegisterLevelScenes(g.world(), LevelContentForTests());
    RegisterMenuScene(g.world(), LevelContentForTests());
    ASSERT_NO_THROW(g.world().LoadSceneNow(EscenaDuelo(1)));
    g.Run(1);
    const Vec2 screen(static_cast<float>(c.w), static_cast<float>(c.h));
    auto caja = [&](const std::string& pieza, Vec2& arriba, Vec2& size) {
      Object* o = g.world().Find(pieza);
      const UiElement* e = o ? o->Get<UiElement>() : nullptr;
      ASSERT_NE(e, nullptr) << pieza;
      ElementScreenBox(*e, screen, arriba, size);
    };
    Vec2 linea, lineaTam, placa, placaTam;
    const std::string division = "Interfaz/Division", fondo = "Interfaz/FondoTiempo";
    caja(division, linea, lineaTam);
    caja(fondo, placa, placaTam);
    EXPECT_NEAR(linea.x + lineaTam.x / 2, screen.x / 2, 1);
    EXPECT_GE(linea.y, placa.y + placaTam.y - 1) << "the line crosses the clock";
    EXPECT_LE(linea.y, placa.y + placaTam.y + 40) << "the line stops short of the clock";
    EXPECT_GE(linea.y + lineaTam.y, screen.y) << "the line stops short of the bottom";
  }
}
