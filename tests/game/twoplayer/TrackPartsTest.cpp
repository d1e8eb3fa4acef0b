// The parts of the two-player tracks through the real loop and real Box2D contacts: they serve
// the cars tagged "Player1" and "Player2", each through its own racer, and nothing else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../GameWorld.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/DebugShapes.h"
#include "game/race/Corredor.h"
#include "game/state/EstadoJuego.h"
#include "game/twoplayer/ColisionDuraP1.h"
#include "game/twoplayer/ColliderFriccionP1.h"
#include "game/twoplayer/DibujaCamino2P.h"
#include "game/twoplayer/WayPointP1.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

// A racer that only listens to what the track tells it.
class Oyente : public Corredor {
 public:
  // Each call is appended, repeats included, so a test can check both the order and that a
  // waypoint reported exactly once.
  void SiguienteWaypoint(int wp) override { vistos.push_back(wp); }
  void CambiaLayer(std::string_view capa) override { capas.emplace_back(capa); }
  void Salto() override { ++saltos; }
  void Frena(int porcentaje) override { freno = porcentaje; }
  // Derived from the recorded calls, so it also counts a waypoint reported twice.
  int WaypointsPasados() const override { return static_cast<int>(vistos.size()); }
  float Velocidad() const override { return 0; }
  void Choque() override { ++choques; }

  std::vector<int> vistos;
  std::vector<std::string> capas;
  int saltos = 0;
  // Starts at 0, so a waypoint's percentage such as 40 shows up here only if Frena is called with
  // it.
  int freno = 0;
  int choques = 0;
};

// Clear of every part of the track, the farthest of which stand 20 units from the origin. Moving a
// car here ends its contacts, so its next visit counts as a new entry.
constexpr Vec3 kLejos(40, 40, 0);

// One small track with a single instance of each part. WP0 sets all the optional effects at once,
// "Viejo" carries the other waypoint type so that a guide can be seen to skip it, and the game
// state's drag of 0.7 matches no value the grass sets.
struct Pista {
  explicit Pista(GameWorld& g) : g(g) {
    g.Build(R"({"layers": ["Puente"], "objects": [
      {"name": "EstadoJuego", "components": [{"type": "EstadoJuego", "drag": 0.7}]},
      {"name": "Camino", "components": [{"type": "DibujaCamino2P"}], "children": [
        {"name": "WP0", "position": [0, 0], "components": [
          {"type": "BoxCollider", "size": [2, 2], "isTrigger": true},
          {"type": "WayPointP1", "currentWP": 0, "cambioOrder": true, "layer": "Puente",
           "salto": true, "freno": 40}]},
        {"name": "Viejo", "position": [5, 0], "components": [{"type": "WayPoint"}]},
        {"name": "WP1", "position": [10, 0], "components": [
          {"type": "WayPointP1", "currentWP": 1, "distancia": 0.8}]}]},
      {"name": "Hierba", "position": [0, 20], "components": [
        {"type": "BoxCollider", "size": [2, 2], "isTrigger": true},
        {"type": "ColliderFriccionP1"}]},
      {"name": "Muro", "position": [20, 0], "components": [
        {"type": "Body", "bodyType": "static"}, {"type": "BoxCollider", "size": [2, 2]},
        {"type": "ColisionDuraP1"}]}
    ]})");
  }
  // A body with a collider at kLejos, tagged `tag`, with a listening racer unless `racer` is off.
  Object& Coche(const std::string& nombre, const char* tag, bool racer = true) {
    // The world owns the object; the reference is for the test to move and inspect it.
    Object& o = g.world().CreateObject(nombre);
    o.SetTag(tag);
    o.GetTransform().SetPosition(kLejos);
    o.Add<Body>();
    o.Add<BoxCollider>();
    if (racer) o.Add<Oyente>();
    return o;
  }
  // Puts the object on top of `destino`, which must be the path of an object in the scene, and
  // stops it so that it stays there for the frames that follow.
  void Ir(Object& o, const char* destino) {
    o.GetTransform().SetPosition(g.world().Find(destino)->GetTransform().Position());
    o.Get<Body>()->SetVelocity(Vec2(0, 0));
  }
  GameWorld& g;
};

}  // namespace

TEST(WayPointP1, ServesEachPlayerThroughItsOwnRacerAndNoOtherTag) {
  GameWorld g;
  Pista pista(g);
  Object& p1 = pista.Coche("P1", "Player1");
  Object& p2 = pista.Coche("P2", "Player2");
  Object& solo = pista.Coche("Solo", "Player");
  Object& ia = pista.Coche("IA", "Enemigo");
  // A frame with the cars far away first, so that the move below is an entry into the trigger.
  g.Run(1);
  for (Object* o : {&p1, &p2, &solo, &ia}) pista.Ir(*o, "Camino/WP0");
  g.Run(2);
  for (Object* o : {&p1, &p2}) {
    // The cars stay in the trigger for two frames, yet every effect must arrive once: waypoint 0,
    // one layer change and one jump.
    const Oyente& c = *o->Get<Oyente>();
    EXPECT_EQ(c.vistos, std::vector<int>{0}) << o->Name();
    EXPECT_EQ(c.capas, std::vector<std::string>{"Puente"}) << o->Name();
    EXPECT_EQ(c.saltos, 1) << o->Name();
    EXPECT_EQ(c.freno, 0) << o->Name();  // No braking zones on a two-player track.
  }
  // These two carry the same listening racer, so their silence can only come from their tags.
  for (Object* o : {&solo, &ia}) {
    EXPECT_TRUE(o->Get<Oyente>()->vistos.empty()) << o->Name();
    EXPECT_EQ(o->Get<Oyente>()->saltos, 0) << o->Name();
  }
}

// Each car enters the trigger twice, but its missing racer must be logged once. The two messages
// are counted apart, so reporting one player must not silence the other.
TEST(WayPointP1, APlayerCarWithNoControllerIsReportedOncePerPlayer) {
  GameWorld g;
  Pista pista(g);
  Object& p1 = pista.Coche("Sin1", "Player1", false);
  Object& p2 = pista.Coche("Sin2", "Player2", false);
  g.Run(1);
  for (int vez = 0; vez < 2; ++vez) {
    for (Object* o : {&p1, &p2}) pista.Ir(*o, "Camino/WP0");
    g.Run(2);
    // Leaving the trigger makes the second round a new entry rather than a continued contact.
    for (Object* o : {&p1, &p2}) o->GetTransform().SetPosition(kLejos);
    g.Run(2);
  }
  EXPECT_EQ(g.CountLogged("\"Sin1\" is tagged Player1 but has no Car2DControllerP1"), 1);
  EXPECT_EQ(g.CountLogged("\"Sin2\" is tagged Player2 but has no Car2DControllerP2"), 1);
}

// Entering sets the drag to 4.5 and leaving sets it to 1.5, as fixed values: neither the drag the
// car had before nor the game state's is restored.
TEST(ColliderFriccionP1, EitherPlayerGets45InsideAnd15OutWhateverTheGameStatesDrag) {
  GameWorld g;
  Pista pista(g);
  Object& p1 = pista.Coche("P1", "Player1");
  Object& p2 = pista.Coche("P2", "Player2");
  Object& solo = pista.Coche("Solo", "Player");
  g.Run(1);
  // A starting drag of 3 differs from 4.5, 1.5 and 0.7, so a value left untouched cannot pass for
  // one that was set.
  for (Object* o : {&p1, &p2, &solo}) o->Get<Body>()->SetLinearDrag(3);
  for (Object* o : {&p1, &p2, &solo}) pista.Ir(*o, "Hierba");
  g.Run(2);
  EXPECT_FLOAT_EQ(p1.Get<Body>()->LinearDrag(), 4.5f);
  EXPECT_FLOAT_EQ(p2.Get<Body>()->LinearDrag(), 4.5f);
  EXPECT_FLOAT_EQ(solo.Get<Body>()->LinearDrag(), 3);
  // Only player 1 leaves, which shows that an exit changes the drag of the leaving car alone.
  p1.GetTransform().SetPosition(kLejos);
  g.Run(2);
  EXPECT_FLOAT_EQ(p1.Get<Body>()->LinearDrag(), 1.5f);  // Not the game state's 0.7.
  EXPECT_FLOAT_EQ(p2.Get<Body>()->LinearDrag(), 4.5f);
  // The component keeps the body it handled last: player 1's, which has just left, although player
  // 2 is still inside.
  EXPECT_EQ(g.world().Find("Hierba")->Get<ColliderFriccionP1>()->rb, p1.Get<Body>());
}

// Two rounds show that a second hit counts like the first: two crashes for each player.
TEST(ColisionDuraP1, EveryHitOfEitherPlayerIsACrashAndOtherTagsAreNot) {
  GameWorld g;
  Pista pista(g);
  Object& p1 = pista.Coche("P1", "Player1");
  Object& p2 = pista.Coche("P2", "Player2");
  Object& solo = pista.Coche("Solo", "Player");
  g.Run(1);
  for (int vez = 0; vez < 2; ++vez) {
    for (Object* o : {&p1, &p2, &solo}) {
      // The wall is centred at x = 20 and 2 wide, so its near face is at 19. From 17, a speed of
      // 20 to the right drives each car into it.
      o->GetTransform().SetPosition(Vec3(17, 0, 0));
      o->Get<Body>()->SetVelocity(Vec2(20, 0));
    }
    g.Run(5);
    // Taking the cars away ends the contact; without that the second round would not be a fresh
    // hit.
    for (Object* o : {&p1, &p2, &solo}) o->GetTransform().SetPosition(kLejos);
    g.Run(2);
  }
  EXPECT_EQ(p1.Get<Oyente>()->choques, 2);
  EXPECT_EQ(p2.Get<Oyente>()->choques, 2);
  EXPECT_EQ(solo.Get<Oyente>()->choques, 0);
}

TEST(DibujaCamino2P, GuidesOnlyTheTwoPlayerWaypoints) {
  GameWorld g;
  Pista pista(g);
  g.Run(1);
  auto* guia = g.world().Find("Camino")->Get<DibujaCamino2P>();
  // The parent has three children, but "Viejo" has no WayPointP1 and is left out. The size is
  // asserted first because the entries are indexed below.
  ASSERT_EQ(guia->Path().size(), 2u);
  EXPECT_EQ(guia->Path()[0]->currentWP, 0);
  EXPECT_EQ(guia->Path()[1]->currentWP, 1);
  // The circles are read after a frame in which F3 was pressed, which is what turns the guides on.
  g.input().PressKey("F3");
  g.Run(1);
  const DebugShapes* formas = g.world().Find("Camino")->Get<DebugShapes>();
  ASSERT_EQ(formas->Circles().size(), 2u);
  // The circle takes its radius from the waypoint's own distancia, 0.8 for WP1.
  EXPECT_FLOAT_EQ(formas->Circles()[1].radius, 0.8f);
}
