// The waypoint triggers through the real loop and real Box2D contacts, and the racing line's
// guide overlay.
#include <gtest/gtest.h>

#include "../RaceScene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/DebugShapes.h"
#include "engine/render/Sprite.h"
#include "game/race/SombraFollow.h"
#include "game/track/DibujaCamino.h"

using namespace derrape;
using namespace derrape::testing;

// Sets all three effects on the last waypoint, so that ending the lap cannot cut short the layer
// change or the jump.
TEST(WayPoint, AWaypointThatEndsTheLapAlsoChangesTheLayerAndStartsTheJump) {
  GameWorld g;
  RaceRig rig(g);
  WayPoint* ultimo = g.world().Find("Camino/WP3")->Get<WayPoint>();
  ultimo->cambioOrder = true;
  ultimo->layer = "Puente";
  ultimo->salto = true;
  // Waypoints 0, 1 and 2 must be passed first, in order, so that reaching WP3 ends the lap.
  for (int wp = 0; wp < 3; ++wp) rig.Pass(wp);
  rig.Place(ultimo->GetTransform().Position());
  g.Run(1);
  EXPECT_EQ(rig.car->Vueltas, 1);
  EXPECT_EQ(g.world().Layers().Name(rig.coche->Layer()), "Puente");
  EXPECT_EQ(rig.coche->Get<Sprite>()->layer, "Puente");
  EXPECT_EQ(rig.Field("saltando"), true);
  EXPECT_GT(rig.coche->GetTransform().LocalScale().x, 1.0f);  // The jump's first frame ran.
}

// The car stands on a waypoint for five frames and is counted for entering, not for each frame
// inside.
TEST(WayPoint, StayingInsideCountsOnceAndOnlyThePlayerTagIsServed) {
  GameWorld g;
  RaceRig rig(g);
  rig.Place(Vec3(0, 10, 0));
  g.Run(5);
  EXPECT_EQ(rig.car->ContadorWP, 1);
  // An untagged body, and a body tagged Player with no car controller.
  for (const char* tag : {"Untagged", "Player"}) {
    // The tag becomes part of the name, "OtroUntagged" or "OtroPlayer", and the log check below
    // relies on it to show which body was reported.
    Object& otro = g.world().CreateObject(std::string("Otro") + tag);
    otro.SetTag(tag);
    otro.GetTransform().SetPosition(Vec3(10, 10, 0));
    otro.Add<Body>();
    otro.Add<BoxCollider>();
  }
  // The bodies stay inside for three frames, yet the message is expected once: it belongs to the
  // entry, not to the stay.
  g.Run(3);
  EXPECT_EQ(rig.car->ContadorWP, 1);
  EXPECT_EQ(g.CountLogged("\"OtroPlayer\" is tagged Player but has no Car2DController"), 1);
}

TEST(DibujaCamino, F3TogglesCirclesOfEachReachRadiusRedrawnEveryFrame) {
  GameWorld g;
  RaceRig rig(g);
  Object& camino = *g.world().Find("Camino");
  auto& guia = camino.Add<DibujaCamino>();
  g.Run(1);
  // Changed after the overlay's first frame, so the 0.8 expected below also shows that the radius
  // is read when drawing and not kept from the start.
  g.world().Find("Camino/WP1")->Get<WayPoint>()->distancia = 0.8f;
  const DebugShapes* formas = camino.Get<DebugShapes>();
  ASSERT_NE(formas, nullptr);
  EXPECT_TRUE(formas->Circles().empty());  // Off until the key.
  g.input().PressKey("F3");
  // Without clearing, three frames of four circles would leave 12.
  g.Run(3);
  ASSERT_EQ(formas->Circles().size(), 4u);  // Cleared and drawn again each frame.
  EXPECT_EQ(formas->Circles()[1].center, Vec2(10, 10));
  EXPECT_FLOAT_EQ(formas->Circles()[1].radius, 0.8f);
  EXPECT_FLOAT_EQ(formas->Circles()[0].radius, 0.3f);
  EXPECT_EQ(formas->Circles()[0].color, kWhite);

  // Turning dibuja off hides the circles without undoing the key's toggle: when it is set again
  // they return with no new press.
  guia.dibuja = false;
  Object& nuevo = g.world().CreateObject("WP4", &camino);
  nuevo.Add<WayPoint>().currentWP = 4;
  g.Run(1);
  EXPECT_TRUE(formas->Circles().empty());
  EXPECT_EQ(guia.Path().size(), 5u);  // Still refreshed.
  guia.dibuja = true;
  // The release must come before the next press for that to count as a new one, and it must not
  // toggle anything itself.
  g.input().ReleaseKey("F3");
  g.Run(1);
  EXPECT_EQ(formas->Circles().size(), 5u);
  g.input().PressKey("F3");
  g.Run(1);
  EXPECT_TRUE(formas->Circles().empty());
}
