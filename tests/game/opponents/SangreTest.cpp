// A pedestrian (the template "Peaton") run into by a car, through the real loop and contacts.
#include <gtest/gtest.h>

#include <string>

#include "../GameWorld.h"
#include "engine/physics/Body.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "game/opponents/Sangre.h"
#include "game/opponents/TargetWalker.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

// A pedestrian walking up a path from (0, 0) to (0, 20) in sight of the camera, and a car body
// parked at (10, 0).
struct PeatonRig {
  PeatonRig() {
    g.Build(R"({"objects": [
      {"name": "Camara", "tag": "MainCamera", "position": [0, 5, -10],
       "components": [{"type": "Camera", "size": 15}]},
      {"name": "Camino", "components": [{"type": "Path"}], "children": [
        {"name": "point0", "position": [0, 0]}, {"name": "point1", "position": [0, 20]}]},
      {"name": "Peaton", "template": "Peaton",
       "overrides": {"TargetWalker": {"m_pathController": "Camino"}}},
      {"name": "Coche", "tag": "Player", "position": [10, 0], "components": [
        {"type": "Body", "bodyType": "dynamic", "linearDrag": 1.5},
        {"type": "BoxCollider", "size": [0.5, 1]}]}]})");
    peaton = g.world().Find("Peaton");
    sangre = peaton->Get<Sangre>();
    walker = peaton->Get<TargetWalker>();
    coche = g.world().Find("Coche");
    body = coche->Get<Body>();
  }
  void PutCar(Vec3 p) {
    coche->GetTransform().SetPosition(p);
    body->SetVelocity(Vec2(0, 0));
    g.Run(2);
  }

  GameWorld g;
  Object* peaton = nullptr;
  Sangre* sangre = nullptr;
  TargetWalker* walker = nullptr;
  Object* coche = nullptr;
  Body* body = nullptr;
};

}  // namespace

// The first hit shows the blood, puts "Sangre5" in place of the figure, hides its shadow and
// stops it for good; a second hit bleeds again but changes nothing else; the car is slowed
// while on it and drives on with drag 1.5.
TEST(Sangre, AHitBleedsEveryTimeButStopsThePedestrianOnce) {
  PeatonRig r;
  r.g.Run(50);
  ASSERT_NE(r.sangre->sangre, nullptr);
  EXPECT_FALSE(r.sangre->sangre->IsPlaying());
  EXPECT_EQ(r.sangre->spr->picture->name, "peaton_1");
  const Vec3 antes = r.peaton->GetTransform().Position();
  EXPECT_GT(antes.y, 0.5f) << "walking before the hit";

  r.PutCar(antes);
  EXPECT_TRUE(r.sangre->Atropellado());
  EXPECT_TRUE(r.sangre->sangre->IsPlaying());
  EXPECT_EQ(r.sangre->spr->picture->name, "Sangre5");
  EXPECT_FALSE(r.peaton->ChildNamed("Sombra")->ActiveSelf());
  EXPECT_FALSE(r.walker->m_running);
  EXPECT_FLOAT_EQ(r.body->LinearDrag(), Sangre::kDragEncima);
  const Vec3 parado = r.peaton->GetTransform().Position();

  r.PutCar(Vec3(10, 0, 0));
  EXPECT_FLOAT_EQ(r.body->LinearDrag(), Sangre::kDragFuera);
  r.sangre->sangre->Stop();
  r.walker->m_running = false;

  r.PutCar(parado);
  EXPECT_TRUE(r.sangre->sangre->IsPlaying()) << "the second hit bleeds again";
  EXPECT_FLOAT_EQ(r.body->LinearDrag(), Sangre::kDragEncima);
  EXPECT_EQ(r.sangre->spr->picture->name, "Sangre5");
  r.PutCar(Vec3(10, 0, 0));
  r.g.Run(100);
  EXPECT_EQ(r.peaton->GetTransform().Position(), parado) << "stopped for good";
  EXPECT_FLOAT_EQ(r.body->LinearDrag(), Sangre::kDragFuera);
}

// A pedestrian that walks into a standing car is hit the same way.
TEST(Sangre, APedestrianWalkingIntoAStandingCarIsHit) {
  PeatonRig r;
  r.PutCar(Vec3(0, 3, 0));
  for (int i = 0; i < 400 && !r.sangre->Atropellado(); ++i) r.g.Run(1);
  EXPECT_TRUE(r.sangre->Atropellado());
  EXPECT_LT(r.peaton->GetTransform().Position().y, 3.0f);
}

// A figure with nothing but the trigger: each missing part is named once and a hit still slows
// the car.
TEST(Sangre, AFigureWithoutItsPartsSaysWhatIsMissing) {
  GameWorld g;
  g.Build(R"({"objects": [
    {"name": "Figura", "components": [
      {"type": "CircleCollider", "radius": 0.2, "isTrigger": true}, {"type": "Sangre"}]},
    {"name": "Coche", "position": [5, 0], "components": [
      {"type": "Body", "bodyType": "dynamic"}, {"type": "BoxCollider"}]}]})");
  g.Run(1);
  for (const char* falta : {"no Particles", "no Sprite", "no child", "no TargetWalker"})
    EXPECT_EQ(g.CountLogged(std::string("Sangre on \"Figura\": ") + falta), 1) << falta;
  g.world().Find("Coche")->GetTransform().SetPosition(Vec3(0, 0, 0));
  g.Run(2);
  EXPECT_TRUE(g.world().Find("Figura")->Get<Sangre>()->Atropellado());
  EXPECT_FLOAT_EQ(g.world().Find("Coche")->Get<Body>()->LinearDrag(), Sangre::kDragEncima);
}
