// Friction zones, oil and cones through the real loop: bodies are moved onto and off the
// triggers and the physics reports the contacts.
#include <gtest/gtest.h>

#include <string>

#include "../CarScene.h"
#include "../GameWorld.h"
#include "engine/physics/Body.h"
#include "engine/render/Particles.h"
#include "game/track/ColliderFriccion.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

constexpr float kDragEstado = 1.25f;  // Unlike the plain 1.5, to tell the two apart.

// A friction zone (6 x 6) at (10, 0) and an oil patch (1 x 1) at its centre.
std::string ZonaYAceite() {
  return R"(
    {"name": "Zona", "position": [10, 0], "components": [
      {"type": "BoxCollider", "size": [6, 6], "isTrigger": true}, {"type": "ColliderFriccion"}]},
    {"name": "Aceite", "position": [10, 0], "components": [
      {"type": "BoxCollider", "size": [1, 1], "isTrigger": true}, {"type": "PisarOil"}],
     "children": [{"name": "Salpicadura", "components": [{"type": "Particles"}]}]},)";
}

CarSceneOptions SurfaceScene(bool derrapar) {
  CarSceneOptions o;
  o.estado = R"("sonido": true, "drag": 1.25)";
  if (derrapar) o.coche = R"("overrides": {"Car2DController": {"derrapar": true}})";
  o.extraObjects = ZonaYAceite();
  return o;
}

struct SurfaceRig {
  explicit SurfaceRig(bool derrapar = false) : rig(g, SurfaceScene(derrapar)) {}
  // Puts the car at `p`, standing, and runs one frame so that the contacts are reported.
  void Place(Vec2 p) {
    rig.coche->GetTransform().SetPosition(Vec3(p, 0));
    rig.body->SetVelocity(Vec2(0, 0));
    g.Run(1);
  }
  float Drag() const { return rig.body->LinearDrag(); }

  GameWorld g;
  CarRig rig;
};

}  // namespace

TEST(ColliderFriccion, ADriftIntoTheZoneFailsAndTheCarSlidesWithDrag25UntilItLeaves) {
  struct Case {
    const char* name;
    float sideways;  // Speed to the right when the car reaches the zone's edge.
    bool fails;
  };
  for (const Case c : {Case{"drifting", 6, true}, Case{"gripping", 0, false}}) {
    SCOPED_TRACE(c.name);
    SurfaceRig s(true);
    s.rig.estado->carreraIniciada = false;  // No thrust: the car only slides sideways.
    s.Place(Vec2(6.2f, 0));
    EXPECT_FLOAT_EQ(s.Drag(), kDragEstado);
    s.rig.body->SetVelocity(s.rig.Right() * c.sideways);
    s.g.Run(1);
    EXPECT_EQ(s.rig.car->derrapando2, c.fails);
    if (!c.fails) s.Place(Vec2(7.5f, 0));
    for (int i = 0; i < 20 && s.Drag() != ColliderFriccion::kDragZona; ++i) s.g.Run(1);
    EXPECT_FLOAT_EQ(s.Drag(), ColliderFriccion::kDragZona);
    EXPECT_EQ(s.rig.car->colisionDerrapando, c.fails);
    if (c.fails) {
      s.g.Run(50);  // The judging window closes one second after the drift began.
      EXPECT_EQ(s.rig.texto->text, "DRIFT FAIL!");
      EXPECT_EQ(s.rig.car->puntosDrift, 0);
    }
    s.Place(Vec2(-10, 0));
    EXPECT_FLOAT_EQ(s.Drag(), kDragEstado) << "leaving gives back the game state's drag";
  }
}

TEST(ColliderFriccion, OilEnteredAndLeftInsideTheZoneLeavesThePlainDragNotTheZones) {
  SurfaceRig s;
  s.Place(Vec2(10, -2.5f));
  EXPECT_FLOAT_EQ(s.Drag(), ColliderFriccion::kDragZona);
  s.Place(Vec2(10, 0));
  EXPECT_FLOAT_EQ(s.Drag(), 20);
  s.Place(Vec2(10, -2.5f));  // Off the oil, still in the zone: the last change wins.
  EXPECT_FLOAT_EQ(s.Drag(), 1.5f);
  s.Place(Vec2(-10, 0));
  EXPECT_FLOAT_EQ(s.Drag(), kDragEstado);
}

// The zone restores only the body it saw enter; a body it never saw enter is left alone
// instead of taking a missing body's drag.
TEST(ColliderFriccion, ALeaveByABodyTheZoneNeverSawEnterChangesNothing) {
  struct Case {
    const char* name;
    bool otherInside;  // Another player body entered (and stays) while the zone watched.
  };
  for (const Case c : {Case{"nobody entered", false}, Case{"another body entered", true}}) {
    SCOPED_TRACE(c.name);
    GameWorld g;
    g.Build(R"({"objects": [
      {"name": "EstadoJuego", "components": [{"type": "EstadoJuego", "drag": 1.25}]},
      {"name": "Zona", "components": [
        {"type": "BoxCollider", "size": [6, 6], "isTrigger": true}, {"type": "ColliderFriccion"}]},
      {"name": "A", "tag": "Player", "position": [20, 0], "components": [
        {"type": "Body", "linearDrag": 0.5}, {"type": "BoxCollider", "size": [0.5, 1]}]},
      {"name": "B", "tag": "Player", "position": [-20, 0], "components": [
        {"type": "Body", "linearDrag": 0.5}, {"type": "BoxCollider", "size": [0.5, 1]}]}
    ]})");
    g.Run(1);
    auto* zona = g.world().Find("Zona")->Get<ColliderFriccion>();
    Object* a = g.world().Find("A");
    Object* b = g.world().Find("B");
    if (c.otherInside) {
      a->GetTransform().SetPosition(Vec3(1, 0, 0));
      g.Run(1);
      ASSERT_EQ(zona->rb, a->Get<Body>());
    }
    zona->SetEnabled(false);  // B comes in unseen.
    b->GetTransform().SetPosition(Vec3(-1, 0, 0));
    g.Run(1);
    zona->SetEnabled(true);
    b->Get<Body>()->SetLinearDrag(7);
    b->GetTransform().SetPosition(Vec3(-20, 0, 0));
    g.Run(1);
    EXPECT_FLOAT_EQ(b->Get<Body>()->LinearDrag(), 7);
    EXPECT_FLOAT_EQ(a->Get<Body>()->LinearDrag(), c.otherInside ? 2.5f : 0.5f);
  }
}

// Who is slowed: oil slows the player's car and both two-player cars, a cone only the player's
// car; anything that drives on starts the effect. Tags are compared exactly.
TEST(PisarOilYCono, SlowOnlyTheirTagsButSplashForEveryBody) {
  struct Case {
    const char* surface;
    const char* tag;
    bool slowed;
  };
  const Case cases[] = {
      {"PisarOil", "Player", true},    {"PisarOil", "Player1", true},
      {"PisarOil", "Player2", true},   {"PisarOil", "Enemigo", false},
      {"PisarOil", "player", false},   {"PisarCono", "Player", true},
      {"PisarCono", "Player1", false}, {"PisarCono", "Player2", false},
      {"PisarCono", "Enemigo", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.surface) + " " + c.tag);
    GameWorld g;
    g.Build(std::string(R"({"objects": [
      {"name": "Superficie", "position": [5, 0], "components": [
        {"type": "BoxCollider", "size": [1, 1], "isTrigger": true},
        {"type": ")") +
            c.surface + R"(", "friccion": 12}],
       "children": [{"name": "Efecto", "components": [{"type": "Particles"}]}]},
      {"name": "Cuerpo", "tag": ")" +
            c.tag + R"(", "components": [
        {"type": "Body", "linearDrag": 0.5}, {"type": "BoxCollider", "size": [0.5, 1]}]}
    ]})");
    g.Run(1);
    auto* efecto = g.world().Find("Superficie/Efecto")->Get<Particles>();
    Body* body = g.world().Find("Cuerpo")->Get<Body>();
    EXPECT_FALSE(efecto->IsPlaying()) << "stopped when the surface starts";
    body->GetObject().GetTransform().SetPosition(Vec3(5, 0, 0));
    g.Run(1);
    EXPECT_TRUE(efecto->IsPlaying());
    EXPECT_FLOAT_EQ(body->LinearDrag(), c.slowed ? 12 : 0.5f);
    body->GetObject().GetTransform().SetPosition(Vec3(-5, 0, 0));
    g.Run(1);
    EXPECT_FLOAT_EQ(body->LinearDrag(), c.slowed ? 1.5f : 0.5f);
  }
}
