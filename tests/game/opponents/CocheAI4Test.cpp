// The AI car through the real loop, in the small race scene with opponents: driving at its
// limit, the steering target, progress and laps through the waypoint triggers, immunity after
// a hit, the pause and start gates, the jump, the wreck, the loss of the player's race, the
// waypoint brake and the player's position among the opponents.
#include <gtest/gtest.h>

#include <cmath>

#include "../OpponentScene.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "game/race/SombraFollow.h"
#include "game/track/WayPoint.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

WayPoint& Wp(GameWorld& g, int i) {
  return *g.world().Find("Camino/WP" + std::to_string(i))->Get<WayPoint>();
}

}  // namespace

TEST(CocheAI4, IsPushedOnlyBelowItsLimit) {
  struct Case {
    float limite;
    bool empujado;
  };
  for (const Case& c : {Case{6, false}, Case{6.01f, true}, Case{5.99f, false}}) {
    SCOPED_TRACE(c.limite);
    GameWorld g;
    OpponentRig rig(g);
    CocheAI4& ia = *rig.ia[0];
    Body& body = *rig.enemigos[0]->Get<Body>();
    body.SetLinearDrag(0);
    rig.PlaceAI(0, Vec3(0, 3, 0));  // Nose up, WP0 straight ahead.
    rig.Start();
    ia.maxVelocidad = 0;
    g.Run(2);
    body.SetVelocity(Vec2(0, 6));
    ia.maxVelocidad = c.limite;
    g.Run(1, kStep / 2);  // A frame with no physics step: the force is decided on 6 exactly.
    g.Run(1, kStep / 2);  // The step that applies it.
    if (c.empujado) {
      EXPECT_GT(body.Velocity().y, 6.0f);
    } else {
      EXPECT_EQ(body.Velocity().y, 6.0f);
    }
  }
}

TEST(CocheAI4, TurnsFullyOntoItsTargetWithALongFrame) {
  struct Case {
    float dt;
    bool entero;
  };
  for (const Case& c : {Case{0.1f, true}, Case{0.2f, true}, Case{0.02f, false}}) {
    SCOPED_TRACE(c.dt);
    GameWorld g;
    OpponentRig rig(g);
    rig.Start();
    rig.ia[0]->maxVelocidad = 0;
    const Vec3 at = rig.enemigos[0]->GetTransform().Position();
    const Vec3 wp0 = Wp(g, 0).GetTransform().Position();
    const float objetivo = std::atan2(wp0.y - at.y, wp0.x - at.x) * 57.29578f - 90;
    g.Run(1, c.dt);
    const float angulo = AngleZDegrees(rig.enemigos[0]->GetTransform().Rotation());
    if (c.entero) {
      EXPECT_NEAR(angulo, objetivo, 0.01f);
    } else {
      EXPECT_GT(std::fabs(angulo - objetivo), 1.0f);
    }
  }
}

// Within reach of every waypoint the target moves on one waypoint a frame and wraps round,
// while progress counts only through the triggers.
TEST(CocheAI4, AdvancesItsTargetOneWaypointAFrameWithoutCountingProgress) {
  GameWorld g;
  OpponentRig rig(g);
  CocheAI4& ia = *rig.ia[0];
  for (WayPoint* wp : ia.path) wp->distancia = 100;
  rig.Start();
  ia.maxVelocidad = 0;
  for (int esperado : {1, 2, 3, 0, 1}) {
    g.Run(1);
    EXPECT_EQ(ia.CurrentPathObj, esperado);
  }
  EXPECT_EQ(ia.ContadorWP, 0);
  EXPECT_EQ(ia.CurrentPathObjAux, 0);
}

// The target moves on once it lies within the waypoint's reach in the car's own frame: close
// to the edge either way, and for a car grown by a jump, whose frame halves the distance.
TEST(CocheAI4, TheTargetMovesOnWithinReachInTheCarsOwnFrame) {
  struct Case {
    const char* what;
    float escala;
    float alcance;  // Over the world distance to the waypoint.
    bool sigue;
  };
  for (const Case& c :
       {Case{"well inside", 1, 1.5f, true}, Case{"well outside", 1, 0.5f, false},
        Case{"just inside", 1, 1.0001f, true}, Case{"just outside", 1, 0.9999f, false},
        Case{"grown, inside its frame", 2, 0.75f, true},
        Case{"grown, outside its frame", 2, 0.45f, false}}) {
    SCOPED_TRACE(c.what);
    GameWorld g;
    OpponentRig rig(g);
    CocheAI4& ia = *rig.ia[0];
    rig.PlaceAI(0, Vec3(0, 3, 0));
    rig.Start();
    ia.maxVelocidad = 0;
    g.Run(1);
    ASSERT_EQ(ia.CurrentPathObj, 0);
    Transform& t = rig.enemigos[0]->GetTransform();
    t.SetLocalScale(Vec3(c.escala, c.escala, 1));
    WayPoint& wp = Wp(g, 0);
    const Vec3 d = wp.GetTransform().Position() - t.Position();
    wp.distancia = glm::length(Vec2(d.x, d.y)) * c.alcance;
    g.Run(1, kStep / 2);  // No physics step: the car stays where it was measured.
    EXPECT_EQ(ia.CurrentPathObj, c.sigue ? 1 : 0);
  }
}

TEST(CocheAI4, CountsWaypointsInOrderAndALapAsOneMore) {
  GameWorld g;
  OpponentRig rig(g);
  CocheAI4& ia = *rig.ia[0];
  ASSERT_EQ(ia.path.size(), 4u);
  rig.PassAI(0, 0);
  rig.PassAI(0, 0);  // Twice in a row: once.
  rig.PassAI(0, 2);  // Out of order: nothing.
  EXPECT_EQ(ia.ContadorWP, 1);
  EXPECT_EQ(ia.CurrentPathObjAux, 1);
  rig.PassAI(0, 1);
  rig.PassAI(0, 2);
  rig.PassAI(0, 3);
  EXPECT_EQ(ia.ContadorWP, 4 + 1);
  EXPECT_EQ(ia.vueltas, 1);
  EXPECT_EQ(ia.CurrentPathObjAux, 0);
  rig.LapAI(0);
  EXPECT_EQ(ia.ContadorWP, 2 * (4 + 1));
  EXPECT_EQ(ia.vueltas, 2);
}

TEST(CocheAI4, IsImmuneForOneAndAHalfSecondsAfterAHit) {
  struct Case {
    int frames;  // Between the two hits.
    float vida;
  };
  for (const Case& c : {Case{50, 90}, Case{80, 80}, Case{74, 90}, Case{75, 80}}) {
    SCOPED_TRACE(c.frames);
    GameWorld g;
    OpponentRig rig(g);
    CocheAI4& ia = *rig.ia[0];
    rig.Start();
    ia.Colisionado(10);
    g.Run(c.frames);
    ia.Colisionado(10);
    EXPECT_EQ(ia.vida, c.vida);
  }
}

TEST(CocheAI4, StandsStillWhilePausedOrBeforeTheStart) {
  for (bool pausado : {true, false}) {
    SCOPED_TRACE(pausado ? "paused" : "countdown");
    GameWorld g;
    OpponentRig rig(g);
    CocheAI4& ia = *rig.ia[0];
    if (pausado) {
      rig.Start();
      rig.estado->pause = true;
    }
    const Transform& t = rig.enemigos[0]->GetTransform();
    const Vec3 at = t.Position();
    const Quat rotacion = t.Rotation();
    ia.Colisionado(10);
    ia.Salto();
    g.Run(30);
    EXPECT_EQ(ia.tiempochocar, 0);
    EXPECT_FALSE(ia.puedechocar);
    EXPECT_EQ(ia.contadorSalto, 0);
    EXPECT_EQ(t.Position(), at);
    EXPECT_EQ(t.Rotation(), rotacion);
    EXPECT_EQ(t.LocalScale(), Vec3(1, 1, 1));
  }
}

TEST(CocheAI4, PauseFreezesTheBodyAndResumeGivesItsMotionBack) {
  GameWorld g;
  OpponentRig rig(g);
  CocheAI4& ia = *rig.ia[0];
  Body& body = *rig.enemigos[0]->Get<Body>();
  rig.Start();
  g.Run(5);
  body.SetVelocity(Vec2(3, 1));
  body.SetAngularVelocity(20);
  rig.estado->pause = true;
  g.world().Broadcast("OnPauseGame");
  EXPECT_EQ(ia.savedVelocity, Vec3(3, 1, 0));
  EXPECT_EQ(ia.savedAngularVelocity, 20);
  EXPECT_TRUE(body.IsKinematic());
  const Vec3 at = rig.enemigos[0]->GetTransform().Position();
  g.Run(20);
  EXPECT_EQ(rig.enemigos[0]->GetTransform().Position(), at);
  rig.estado->pause = false;
  g.world().Broadcast("OnResumeGame");
  EXPECT_FALSE(body.IsKinematic());
  EXPECT_TRUE(body.IsAwake());
  EXPECT_EQ(body.Velocity(), Vec2(3, 1));
  EXPECT_EQ(body.AngularVelocity(), 20);
}

TEST(CocheAI4, JumpLastsThreeTenthsAndEndsAtScaleOneAndShadowOffset) {
  GameWorld g;
  OpponentRig rig(g);
  CocheAI4& ia = *rig.ia[0];
  ASSERT_NE(ia.sombra, nullptr);
  const Transform& t = rig.enemigos[0]->GetTransform();
  rig.Start();
  ia.maxVelocidad = 0;
  ia.Salto();
  g.Run(7);  // 0.14 s: growing.
  EXPECT_GT(t.LocalScale().x, 1.2f);
  EXPECT_GT(ia.sombra->distancia, 0.2f);
  g.Run(7);  // 0.28 s: shrinking, not over yet.
  EXPECT_TRUE(ia.saltando);
  g.Run(2);  // 0.32 s.
  EXPECT_FALSE(ia.saltando);
  EXPECT_EQ(t.LocalScale(), Vec3(1, 1, 1));
  EXPECT_FLOAT_EQ(ia.sombra->distancia, 0.05f);
  EXPECT_EQ(ia.contadorSalto, 0);
}

// A waypoint with both flags moves the car to its layer (itself, its sprite, the sprites and
// smoke of its direct children) and starts the jump.
TEST(CocheAI4, WaypointChangesTheLayerAndStartsTheJump) {
  GameWorld g;
  OpponentRig rig(g);
  WayPoint& wp = Wp(g, 0);
  wp.cambioOrder = true;
  wp.salto = true;
  wp.layer = "Puente";
  rig.PassAI(0, 0);
  Object& e = *rig.enemigos[0];
  EXPECT_EQ(g.world().Layers().Name(e.Layer()), "Puente");
  EXPECT_EQ(e.Get<Sprite>()->layer, "Puente");
  for (const auto& hijo : e.Children()) {
    if (auto* s = hijo->Get<Sprite>()) {
      EXPECT_EQ(s->layer, "Puente") << hijo->Name();
    } else if (auto* p = hijo->Get<Particles>()) {
      EXPECT_EQ(p->layer, "Puente") << hijo->Name();
    }
  }
  EXPECT_TRUE(rig.ia[0]->saltando);
  EXPECT_EQ(rig.ia[0]->ContadorWP, 1);
}

TEST(CocheAI4, WaypointBrakeHoldsOnlyWhileInside) {
  struct Case {
    int freno;
    float dentro;
  };
  for (const Case& c : {Case{50, 3}, Case{0, 6}, Case{25, 1.5f}}) {
    SCOPED_TRACE(c.freno);
    GameWorld g;
    OpponentRig rig(g);
    CocheAI4& ia = *rig.ia[0];
    Wp(g, 1).freno = c.freno;
    rig.PlaceAI(0, Wp(g, 1).GetTransform().Position());
    g.Run(1);
    EXPECT_FLOAT_EQ(ia.maxVelocidad, c.dentro);
    EXPECT_EQ(ia.maxVelocidadOriginal, 6);
    rig.PlaceAI(0, OpponentHome(0));
    g.Run(1);
    EXPECT_EQ(ia.maxVelocidad, 6);
  }
}

TEST(CocheAI4, WreckedCarLosesItsLimitAndSaysSoOnce) {
  GameWorld g;
  OpponentRig rig(g);
  CocheAI4& ia = *rig.ia[0];
  rig.Start();
  ia.vida = -3;
  g.Run(1);
  EXPECT_EQ(ia.vida, 0);
  EXPECT_EQ(ia.maxVelocidad, 0);
  EXPECT_TRUE(ia.destruido);
  EXPECT_EQ(rig.Banner(), "CAR DESTROYED!");
  rig.Text("Mensaje").text = "otra cosa";
  g.Run(100);
  EXPECT_EQ(rig.Banner(), "otra cosa");
  EXPECT_FALSE(ia.destruidoSonido);  // Only the player's car sets it.
}

// The first opponent to complete its laps ends the player's race; nothing is stored, and a
// later finisher changes nothing.
TEST(CocheAI4, FinishingFirstFailsThePlayersRace) {
  struct Case {
    const char* name;
    int contadorJugador;  // The player's progress: far ahead, or nowhere.
    const char* mensaje2;
  };
  for (const Case& c :
       {Case{"player 1st", 100, "as it was"}, Case{"player 3rd", 0, "3rd position"}}) {
    SCOPED_TRACE(c.name);
    GameWorld g;
    OpponentSceneOptions o;
    o.opponents = 2;
    o.ia = R"("TotalVueltas": 1,)";
    OpponentRig rig(g, o);
    rig.estado->mensaje2 = "as it was";
    rig.car->ContadorWP = c.contadorJugador;
    rig.ia[1]->ContadorWP = 3;  // Ahead of a player who has passed nothing.
    rig.LapAI(0);
    EXPECT_EQ(rig.estado->mensaje1, "EVENT FAILED");
    EXPECT_EQ(rig.estado->mensaje2, c.mensaje2);
    EXPECT_EQ(rig.estado->escena2, "Menu");
    EXPECT_TRUE(rig.fade->fadeOut);
    EXPECT_EQ(rig.fade->velocidadFade, 2);
    EXPECT_EQ(rig.fade->escenaSalida, "Inicio");
    EXPECT_FALSE(rig.estado->completados[1]);
    EXPECT_TRUE(rig.estado->bloqueados[2]);
    EXPECT_EQ(rig.Stored("Nivel1"), 0);
    rig.estado->mensaje2 = "kept";
    rig.LapAI(1);
    EXPECT_EQ(rig.ia[1]->vueltas, 1);
    EXPECT_EQ(rig.estado->mensaje2, "kept");
  }
}

// The player is ranked against the opponents' counters; with equal counters the one strictly
// nearer the player's next waypoint is ahead, and a tie keeps the player ahead.
TEST(CocheAI4, PlayerPositionAmongTheOpponents) {
  struct Case {
    const char* name;
    int contadorIA;
    Vec3 ia;  // The player stands at (-20, -20); its next waypoint is WP0 at (0, 10).
    int posicion;
  };
  for (const Case& c :
       {Case{"equal, nearer", 5, {0, 7, 0}, 2}, Case{"equal, same distance", 5, {20, -20, 0}, 1},
        Case{"equal, farther", 5, {40, -40, 0}, 1}, Case{"more, farther", 6, {40, -40, 0}, 2},
        Case{"fewer, nearer", 4, {0, 7, 0}, 1}}) {
    SCOPED_TRACE(c.name);
    GameWorld g;
    OpponentRig rig(g);
    rig.car->ContadorWP = 5;
    rig.ia[0]->ContadorWP = c.contadorIA;
    rig.PlaceAI(0, c.ia);
    g.Run(2);
    EXPECT_EQ(rig.car->Posicion(), c.posicion);
    EXPECT_EQ(rig.estado->posicion, c.posicion);
  }
}

// The racers behind Enemigos are kept between frames: a list changed during the race (an
// entry taken off, emptied, put back) ranks the player against the new list from that frame.
TEST(CocheAI4, PositionFollowsAChangedListOfOpponents) {
  GameWorld g;
  OpponentSceneOptions o;
  o.opponents = 2;
  OpponentRig rig(g, o);
  rig.car->ContadorWP = 5;
  rig.ia[0]->ContadorWP = 4;
  rig.ia[1]->ContadorWP = 7;
  struct Step {
    const char* what;
    std::vector<Object*> enemigos;
    int posicion;
  };
  Object* a = rig.enemigos[0];
  Object* b = rig.enemigos[1];
  for (const Step& s :
       {Step{"both", {a, b}, 2}, Step{"the one ahead taken off", {a}, 1},
        Step{"an empty entry", {nullptr, a}, 1}, Step{"the one ahead back", {nullptr, b}, 2},
        Step{"both again, other order", {b, a}, 2}}) {
    SCOPED_TRACE(s.what);
    rig.car->Enemigos = s.enemigos;
    g.Run(1);
    EXPECT_EQ(rig.car->Posicion(), s.posicion);
  }
  rig.ia[0]->ContadorWP = 8;  // Passed the player too.
  g.Run(1);
  EXPECT_EQ(rig.car->Posicion(), 3);
}
