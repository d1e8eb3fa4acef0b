// The free arena's pair of cars (Car2DControllerBatallaP1 and P2) in the game's own scene
// "Arena1", and the arena cars' touch layout on iOS at its borders.
#include <gtest/gtest.h>

#include <vector>

#include "../GameWorld.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/render/Trail.h"
#include "game/car/ZonasTactiles.h"
#include "game/level/ArenaEscena.h"
#include "game/state/EstadoJuego.h"
#include "game/twoplayer/Car2DControllerBatallaP1.h"
#include "game/twoplayer/Car2DControllerBatallaP2.h"
#include "game/twoplayer/ColisionCoche.h"
#include "game/twoplayer/ColisionDuraP1.h"
#include "game/twoplayer/MandosTactilesDuelo.h"

namespace derrape::testing {
namespace {

struct ArenaRig {
  explicit ArenaRig(GameWorld& g) : g(g) {
    RegisterArenaScenes(g.world());
    g.world().LoadScene(kArenaLibre);
    g.Run(2);
    c1 = g.world().Find("CocheP1");
    c2 = g.world().Find("CocheP2");
    p1 = c1->Get<Car2DControllerBatallaP1>();
    p2 = c2->Get<Car2DControllerBatallaP2>();
    estado = g.world().Find("EstadoJuego")->Get<EstadoJuego>();
  }
  void Start() {
    for (int i = 0; i < 400 && !estado->carreraIniciada; ++i) g.Run(1);
    ASSERT_TRUE(estado->carreraIniciada);
  }
  float Speed(Object* c) const { return glm::length(c->Get<Body>()->Velocity()); }

  GameWorld& g;
  Object* c1 = nullptr;
  Object* c2 = nullptr;
  Car2DControllerBatallaP1* p1 = nullptr;
  Car2DControllerBatallaP2* p2 = nullptr;
  EstadoJuego* estado = nullptr;
};

TEST(ArenaPair, NeitherCarMovesUntilItsPlayerAcceleratesAndOnlyPlayer2LeavesMarks) {
  GameWorld g;
  ArenaRig rig(g);
  ASSERT_NE(rig.p1, nullptr);
  ASSERT_NE(rig.p2, nullptr);
  EXPECT_EQ(rig.p1->EnemigoActual, rig.p2);
  rig.Start();
  g.Run(60);
  // No auto-throttle: a second after "GO!" with nothing pressed both still stand.
  EXPECT_LT(rig.Speed(rig.c1), 0.01f);
  EXPECT_LT(rig.Speed(rig.c2), 0.01f);
  // Player 2's own key moves only player 2.
  g.input().PressKey("I");
  g.Run(60);
  EXPECT_LT(rig.Speed(rig.c1), 0.01f);
  EXPECT_GT(rig.Speed(rig.c2), 1.0f);
  // Only player 2 keeps its tyre marks.
  EXPECT_FALSE(rig.c1->Get<Trail>()->visible);
  EXPECT_TRUE(rig.c2->Get<Trail>()->visible);
  // No match rules: health stays, nothing ends, and nothing in the arena calls the cars' crash
  // (no hard obstacle tells them, no ram sits on them).
  EXPECT_FLOAT_EQ(rig.p1->vida, 100);
  EXPECT_EQ(g.world().CurrentScene(), kArenaLibre);
  EXPECT_TRUE(g.world().ComponentsOf<ColisionDuraP1>().empty());
  EXPECT_TRUE(g.world().ComponentsOf<ColisionCoche>().empty());
  // The cars read their own touch layout on iOS, not the split-screen race's controls.
  EXPECT_TRUE(g.world().ComponentsOf<MandosTactilesDuelo>().empty());
}

TEST(ArenaPair, TheBrakeReversesTwiceAsHardAsTheSplitScreenCarsAndTheOnScreenControlsDoNothing) {
  GameWorld g;
  ArenaRig rig(g);
  rig.Start();
  // An on-screen control is not the engine's input: the arena car ignores it.
  g.input().SetVirtualButton("Accelerate", true);
  g.Run(30);
  EXPECT_LT(rig.Speed(rig.c1), 0.01f);
  g.input().SetVirtualButton("Accelerate", false);
  // One step of reversing from a standstill: the force is aceleracion / 1.5 backwards.
  Body& body = *rig.c1->Get<Body>();
  g.input().PressKey("S");
  g.Run(1);
  const float v = glm::length(body.Velocity());
  const float expected = rig.p1->aceleracion / 1.5f / body.Mass() * kStep;
  EXPECT_NEAR(v, expected, 0.25f * expected);
}

TEST(ArenaPair, ThePauseFreezesPlayer1AndResumeGivesItsSpeedBack) {
  GameWorld g;
  ArenaRig rig(g);
  rig.Start();
  g.input().PressKey("W");
  g.Run(40);
  g.input().ReleaseKey("W");
  g.input().PressKey("P");
  g.Run(1);
  g.input().ReleaseKey("P");
  g.Run(1);
  ASSERT_TRUE(rig.estado->pause);
  EXPECT_LT(rig.Speed(rig.c1), 0.01f);
  rig.p1->Resume();
  g.Run(1);
  EXPECT_FALSE(rig.estado->pause);
  EXPECT_GT(rig.Speed(rig.c1), 1.0f);  // Its saved speed is back.
}

// Screen 1001 x 801: the eighths and quarters are whole pixels (125, 100, 200), the rest
// exact products (750.75, 250.25, 600.75, 696.87). A touch on a border is in no zone.
TEST(ZonasTactiles, EachZoneEndsExactlyAtItsBorder) {
  constexpr int W = 1001;
  constexpr int H = 801;
  struct Caso {
    int jugador;
    Vec2 toque;
    AccionTactil zona;
  };
  const std::vector<Caso> casos = {
      // Player 1, right quarter: x > 750.75.
      {1, {751, 50}, AccionTactil::kIzquierda},
      {1, {750.75f, 50}, AccionTactil::kNada},
      {1, {751, 99.9f}, AccionTactil::kIzquierda},
      {1, {751, 100}, AccionTactil::kNada},  // H/8 is 100, not 100.125.
      {1, {751, 100.1f}, AccionTactil::kDerecha},
      {1, {751, 199.9f}, AccionTactil::kDerecha},
      {1, {751, 200}, AccionTactil::kNada},
      {1, {751, 400}, AccionTactil::kNada},
      {1, {751, 600.75f}, AccionTactil::kNada},
      {1, {751, 601}, AccionTactil::kTurbo},
      {1, {751, 696.5f}, AccionTactil::kTurbo},
      {1, {751, 697}, AccionTactil::kAcelerar},
      // The middle half pauses, its borders do not.
      {1, {250.25f, 400}, AccionTactil::kNada},
      {1, {250.5f, 400}, AccionTactil::kPausa},
      {1, {750.5f, 400}, AccionTactil::kPausa},
      {1, {100, 400}, AccionTactil::kNada},
      // Player 2, left eighth (x < 125), mirrored top to bottom, no pause.
      {2, {124.9f, 50}, AccionTactil::kAcelerar},
      {2, {125, 50}, AccionTactil::kNada},  // W/8 is 125, not 125.125.
      {2, {10, 100}, AccionTactil::kNada},
      {2, {10, 150}, AccionTactil::kTurbo},
      {2, {10, 200}, AccionTactil::kNada},
      {2, {10, 650}, AccionTactil::kDerecha},
      {2, {10, 697}, AccionTactil::kIzquierda},
      {2, {500, 400}, AccionTactil::kNada},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(ZonaTactil(c.jugador, c.toque, W, H), c.zona)
        << "player " << c.jugador << " at (" << c.toque.x << ", " << c.toque.y << ")";
  }
}

}  // namespace
}  // namespace derrape::testing
