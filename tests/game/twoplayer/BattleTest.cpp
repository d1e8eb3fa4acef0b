// The battle configuration of the split-screen cars through the real loop: health off by hits,
// the damage smoke, the health kits, the time left and the match's ends.
#include <gtest/gtest.h>

#include <string>

#include "DueloScene.h"
#include "engine/core/Resources.h"
#include "engine/render/Particles.h"
#include "game/twoplayer/CocheDuelo.h"
#include "game/twoplayer/ColisionBotiquin.h"
#include "game/twoplayer/ColisionCoche.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

// The options are JSON fragments. They end in a comma so that more fields can follow, as the test
// without waypoints does with "pathGroup".
DueloOptions Batalla() {
  DueloOptions o;
  o.p1 = R"("batalla": true,)";
  o.p2 = R"("batalla": true,)";
  return o;
}

// Finds the smoke by its place among the car's children, so reordering them in the car template
// breaks this helper.
Particles& HumoDano(Object& coche) { return *coche.Child(9)->Get<Particles>(); }

}  // namespace

TEST(Batalla, TheDamageSmokeThickensAsHealthFalls) {
  struct Caso {
    float vida;
    float tamano;  // 0: the smoke is left as it is.
    float ritmo;
  };
  const Caso casos[] = {{100, 0, 0},    {80, 0, 0},     {79.9f, 0.1f, 4}, {60, 0.1f, 4},
                        {59, 0.15f, 5}, {40, 0.15f, 5}, {39, 0.2f, 6},    {20, 0.2f, 6},
                        {19, 0.25f, 8}, {10, 0.25f, 8}, {9.9f, 0.3f, 10}, {-30, 0.3f, 10}};
  GameWorld g;
  Object& o = g.world().CreateObject("Humo");
  for (const Caso& c : casos) {
    // Every row gets a new component, so smoke started by an earlier row cannot make a later one
    // pass. The values set here differ from all those in the table, which makes an untouched smoke
    // recognisable.
    Particles& humo = o.Add<Particles>();
    humo.startSize = 1;
    humo.emissionRate = 1;
    humo.maxParticles = 7;
    CocheDuelo::HumoPorVida(humo, c.vida);
    if (c.tamano == 0) {
      EXPECT_FLOAT_EQ(humo.startSize, 1) << c.vida;
      EXPECT_EQ(humo.maxParticles, 7) << c.vida;
      EXPECT_FALSE(humo.IsPlaying()) << c.vida;
    } else {
      EXPECT_FLOAT_EQ(humo.startSize, c.tamano) << c.vida;
      EXPECT_FLOAT_EQ(humo.emissionRate, c.ritmo) << c.vida;
      EXPECT_EQ(humo.maxParticles, 100) << c.vida;
      EXPECT_TRUE(humo.IsPlaying()) << c.vida;
    }
  }
}

// Choque takes velocidad from the health: 100 - 15 = 85, still too healthy for smoke, then 85 - 30
// = 55, which falls in the band of size 0.15 and rate 5. Outside a battle the same calls leave
// health and smoke as they were.
TEST(Batalla, WallHitsCostTheCarsOwnSpeedAndOnlyInABattle) {
  for (bool batalla : {true, false}) {
    GameWorld g;
    DueloRig rig(g, batalla ? Batalla() : DueloOptions{});
    Particles& humo = HumoDano(*rig.c1);
    rig.p1->velocidad = 15;
    rig.p1->Choque();
    EXPECT_FLOAT_EQ(rig.p1->vida, batalla ? 85 : 100) << batalla;
    EXPECT_FALSE(humo.IsPlaying()) << batalla;
    rig.p1->velocidad = 30;
    rig.p1->Choque();
    EXPECT_FLOAT_EQ(rig.p1->vida, batalla ? 55 : 100) << batalla;
    EXPECT_EQ(humo.IsPlaying(), batalla) << batalla;
    if (batalla) {
      EXPECT_FLOAT_EQ(humo.startSize, 0.15f);
      EXPECT_FLOAT_EQ(humo.emissionRate, 5);
    }
  }
}

// Each car pays the speed of the other, not its own: the rammed car loses what the rammer was
// doing, and the rammer loses the standing car's 0.
TEST(Batalla, ARamCostsTheOtherCarTheRammersSpeed) {
  GameWorld g;
  DueloRig rig(g, Batalla());
  rig.c1->Add<ColisionCoche>();
  rig.c2->Add<ColisionCoche>();
  // Before "GO!" player 2 stands still and player 1 keeps the speed it is given.
  rig.Place(*rig.c2, Vec3(0, -20, 0));
  rig.Place(*rig.c1, Vec3(0, -21.02f, 0));  // They touch in the first step of the ram.
  g.Run(1);
  rig.c1->Get<Body>()->SetVelocity(Vec2(0, 6));
  // Stops at the first frame that costs player 2 health, so velocidad is compared before later
  // frames can change it. Ten frames are the limit if the cars never touch.
  for (int i = 0; i < 10 && rig.p2->vida == 100; ++i) g.Run(1);
  // The blow is player 1's speed as its last step read it (one step per frame here).
  EXPECT_GT(rig.p1->velocidad, 5.5f);
  // The loss is about 6, which leaves player 2 near 94 and so above the 80 where smoke begins.
  EXPECT_NEAR(100 - rig.p2->vida, rig.p1->velocidad, 1e-4f);
  EXPECT_FLOAT_EQ(rig.p1->vida, 100);  // The standing car's speed is 0.
  EXPECT_FALSE(HumoDano(*rig.c2).IsPlaying());
}

TEST(Batalla, AKitGivesFullHealthStopsTheSmokeAndPlacesTheNextOne) {
  GameWorld g;
  DueloRig rig(g, Batalla());
  rig.Start();
  rig.p1->vida = 12;
  // Health 12 starts the smoke, without which the later check that it has stopped would prove
  // nothing.
  CocheDuelo::HumoPorVida(HumoDano(*rig.c1), 12);
  const Template* plantilla = g.world().GetResources().FindTemplate("Botiquin");
  ASSERT_NE(plantilla, nullptr);
  Object& kit = g.world().Instantiate(*plantilla, Vec3(-20, -10, 0), Quat(1, 0, 0, 0));
  // Renamed so that the kit picked up and its replacement, which is looked up as "Botiquin", can
  // be told apart.
  kit.SetName("Primero");
  g.Run(1);
  rig.Place(*rig.c1, Vec3(-20, -10, 0));
  g.Run(2);
  EXPECT_FLOAT_EQ(rig.p1->vida, 100);
  EXPECT_FALSE(HumoDano(*rig.c1).IsPlaying());
  EXPECT_EQ(rig.Banner(), "HEALTH RECOVERY P1!");
  EXPECT_EQ(g.world().Find("Primero"), nullptr);
  const Object* nuevo = g.world().Find("Botiquin");
  ASSERT_NE(nuevo, nullptr);
  // The choice of waypoint is not fixed, so the new kit may be at any of the four, but exactly on
  // it.
  bool enUnWaypoint = false;
  for (int wp = 0; wp < 4; ++wp)
    enUnWaypoint |= nuevo->GetTransform().Position() == rig.Waypoint(wp);
  EXPECT_TRUE(enUnWaypoint);
}

TEST(Batalla, AKitWithNoWaypointsPlacesNothingAndSaysSoOnce) {
  GameWorld g;
  DueloOptions o = Batalla();
  o.p2 += R"( "pathGroup": null,)";
  DueloRig rig(g, o);
  // Called twice so that the single log line shows the message is not repeated for each failed
  // attempt.
  rig.p2->NuevoBotiquin();
  rig.p2->NuevoBotiquin();
  EXPECT_EQ(g.world().Find("Botiquin"), nullptr);
  EXPECT_EQ(g.CountLogged("no waypoints in path; no new health kit is placed"), 1);
}

TEST(Batalla, TimeUpGoesToTheHealthierCarAndATieToPlayer1) {
  struct Caso {
    float vida1;
    float vida2;
    const char* mensaje2;
  };
  const Caso casos[] = {{40, 40, "PLAYER 1 WINS!"},
                        {30, 50, "PLAYER 2 WINS!"},
                        {60, 20, "PLAYER 1 WINS!"},
                        {-3, 50, "PLAYER 2 WINS!"}};  // The health check runs first.
  for (const Caso& c : casos) {
    GameWorld g;
    DueloRig rig(g, Batalla());
    rig.Start();
    rig.p1->vida = c.vida1;
    rig.p2->vida = c.vida2;
    // tiempoAtras is in hundredths of a second (1000 is shown as "10.0"), so half a hundredth runs
    // out within these frames.
    rig.p1->tiempoAtras = 0.5f;
    g.Run(3);
    EXPECT_EQ(rig.estado->mensaje2, c.mensaje2) << c.vida1 << " " << c.vida2;
    EXPECT_EQ(rig.estado->mensaje1, "RACE FINISHED!");
    EXPECT_EQ(rig.fade->escenaSalida, "Fin2Players");
    // The result goes to the message alone: the entries of DosPlayers stay at zero, and no
    // complaint about a missing entry is logged.
    EXPECT_EQ(rig.estado->DosPlayers, (std::vector<int>{0, 0, 0}));  // A battle is not kept.
    EXPECT_EQ(g.CountLogged("names no entry of DosPlayers"), 0);
  }
}

TEST(Batalla, BothOutOfHealthInOneFrameGoesToTheOtherOfTheCarThatChecksFirst) {
  GameWorld g;
  DueloRig rig(g, Batalla());
  rig.Start();
  // Player 1's car was made first, so its frame update runs first and ends the match; player
  // 2's own check then finds the fader fading out and changes nothing.
  rig.p1->vida = -5;
  rig.p2->vida = 0;
  g.Run(1);
  EXPECT_EQ(rig.estado->mensaje2, "PLAYER 2 WINS!");
  g.Run(3);
  EXPECT_EQ(rig.estado->mensaje2, "PLAYER 2 WINS!");
  EXPECT_EQ(rig.estado->DosPlayers, (std::vector<int>{0, 0, 0}));
}

// Health of exactly 0 already counts as out, and the match ends in the next frame without waiting
// for the time.
TEST(Batalla, Player2OutOfHealthGivesPlayer1TheMatch) {
  GameWorld g;
  DueloRig rig(g, Batalla());
  rig.Start();
  rig.p2->vida = 0;
  g.Run(1);
  EXPECT_EQ(rig.estado->mensaje2, "PLAYER 1 WINS!");
  EXPECT_TRUE(rig.fade->fadeOut);
}

TEST(Batalla, TheTimeLeftTurnsRedAtTenSecondsAndLapsAreNotCounted) {
  GameWorld g;
  DueloRig rig(g, Batalla());
  g.Run(1);
  UiText& tiempo = rig.Text("Tiempo");
  EXPECT_EQ(tiempo.text, "90.0");
  rig.Start();
  rig.p1->tiempoAtras = 1001;
  // A frame of length zero refreshes the text without moving the clock. 1001 and 1000 both read
  // "10.0", so the colour alone shows that red begins at 1000 itself and not just below it.
  g.Run(1, 0.0f);
  EXPECT_EQ(tiempo.text, "10.0");
  EXPECT_EQ(tiempo.color, kWhite);
  rig.p1->tiempoAtras = 1000;
  g.Run(1, 0.0f);
  EXPECT_EQ(tiempo.text, "10.0");
  EXPECT_EQ(tiempo.color, (Color{1, 0, 0, 1}));
  // The waypoint counter goes on to 5, past the four of the path, because no lap is taken from it
  // in a battle.
  rig.Lap(*rig.c2);
  EXPECT_EQ(rig.p2->Vueltas, 0);
  EXPECT_EQ(rig.p2->ContadorWP, 5);
}
