// The level scenes carry the surfaces and the crowd their layouts ask for, wired to what they
// need: friction zones, oil with its splash, cones with their dust, spectators watching the car.
#include <gtest/gtest.h>

#include <memory>

#include "../GameWorld.h"
#include "../LevelRun.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "game/level/LevelScene.h"
#include "game/track/Aplaude.h"
#include "game/track/ColisionDura.h"
#include "game/track/ColliderFriccion.h"
#include "game/track/PisarCono.h"
#include "game/track/PisarOil.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

// An object with no box collider gives false rather than a null access, so the checks below report
// it as a plain failure.
bool IsTrigger(const Object& o) {
  const auto* box = o.Get<BoxCollider>();
  return box && box->IsTrigger();
}

}  // namespace

// For each track in the test content, loads a level scene that uses it and compares what was built
// under "Circuito" with the track's layout, entry count by entry count.
TEST(LevelHazards, EveryTrackCarriesItsZonesOilConesAndSpectatorsReadyToAct) {
  for (const auto& [name, track] : LevelContentForTests()->tracks) {
    SCOPED_TRACE(name);
    const LevelRow* row = nullptr;
    // Several rows may name the same track. The null check on row keeps the first match, so one
    // scene is loaded per track; a track that no row names stops the test at the assert.
    for (const LevelRow& r : LevelContentForTests()->rows) {
      if (r.track == name && !row) row = &r;
    }
    ASSERT_NE(row, nullptr);
    GameWorld g;
    RegisterLevelScenes(g.world(), LevelContentForTests());
    g.world().LoadSceneNow(row->scene);
    g.Run(2);
    Object* coche = g.world().Find("Coche");
    const TrackLayout& t = track.layout;

    Object* zonas = g.world().Find("Circuito/Zonas");
    ASSERT_NE(zonas, nullptr);
    ASSERT_EQ(zonas->ChildCount(), t.friction.size());
    for (const auto& zona : zonas->Children()) {
      const auto* friccion = zona->Get<ColliderFriccion>();
      ASSERT_NE(friccion, nullptr) << zona->Name();
      EXPECT_NE(friccion->estadoJuego, nullptr);
      EXPECT_TRUE(IsTrigger(*zona));
    }

    Object* objetos = g.world().Find("Circuito/Objetos");
    ASSERT_NE(objetos, nullptr);
    std::size_t oil = 0, cones = 0, crowd = 0, watching = 0, barrels = 0;
    for (const auto& o : objetos->Children()) {
      SCOPED_TRACE(o->Name());
      // Children are sorted by the component they carry, and barrels by the start of their name,
      // since ColisionDura is not peculiar to them. With the failing last branch and the four
      // counts below, an extra, missing or unknown object cannot go unnoticed.
      if (const auto* p = o->Get<PisarOil>()) {
        ++oil;
        EXPECT_TRUE(IsTrigger(*o));
        ASSERT_NE(p->humo, nullptr);
        EXPECT_FALSE(p->humo->IsPlaying());
        EXPECT_EQ(o->Get<Sprite>()->picture->name, "aceite");
      } else if (const auto* c = o->Get<PisarCono>()) {
        ++cones;
        EXPECT_TRUE(IsTrigger(*o));
        ASSERT_NE(c->humo, nullptr);
        EXPECT_FALSE(c->humo->IsPlaying());
      } else if (const auto* a = o->Get<Aplaude>()) {
        ++crowd;
        EXPECT_EQ(a->Mirar, coche);
        // Both pictures must be set and differ, or the clapping would show no change. Which one is
        // showing now is left open, so either passes.
        ASSERT_TRUE(a->spr1 && a->spr2);
        EXPECT_NE(a->spr1, a->spr2);
        const Picture* pose = o->Get<Sprite>()->picture;
        EXPECT_TRUE(pose == a->spr1 || pose == a->spr2);
        if (a->seguirMirada) ++watching;
      } else if (o->Name().starts_with("Bidon")) {
        ++barrels;
        EXPECT_NE(o->Get<ColisionDura>(), nullptr);
        EXPECT_NE(o->Get<CircleCollider>(), nullptr);
      } else {
        ADD_FAILURE() << "neither oil, cone, spectator nor barrel";
      }
    }
    EXPECT_EQ(oil, t.oil.size());
    EXPECT_EQ(cones, t.cones.size());
    EXPECT_EQ(crowd, t.spectators.size());
    EXPECT_EQ(barrels, t.barrels.size());
    // The strict bounds need at least two spectators: with one, watching would have to be above 0
    // and below 1 at once.
    if (crowd > 1) {
      EXPECT_GT(watching, 0u);
      EXPECT_LT(watching, crowd) << "some watch the car, some keep facing the road";
    }
  }
}
