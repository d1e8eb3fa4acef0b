#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

// A static trigger box at x = 3 and a dynamic disc that can be sent through it.
class TriggerTest : public ::testing::Test {
 protected:
  TriggerTest()
      : gate(world.CreateObject("Gate")),
        car(world.CreateObject("Car")),
        gateLog(gate.Add<ContactLog>()),
        carLog(car.Add<ContactLog>()) {
    gate.GetTransform().SetPosition(Vec3(3, 0, 0));
    auto& box = gate.Add<BoxCollider>();
    box.SetSize(Vec2(1, 4));
    box.SetTrigger(true);
    body = &car.Add<Body>();
    car.Add<CircleCollider>().SetRadius(0.5f);
  }
  EngineWorld world;
  Object& gate;
  Object& car;
  ContactLog& gateLog;
  ContactLog& carLog;
  Body* body = nullptr;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(TriggerTest, EnterAndLeaveReachBothObjectsOnce) {
  body->SetVelocity(Vec2(10, 0));  // 0.2 per step: inside the gate for several steps.
  RunSteps(world, 50);
  EXPECT_EQ(gateLog.lines, (Lines{"enter Car", "leave Car"}));
  EXPECT_EQ(carLog.lines, (Lines{"enter Gate", "leave Gate"}));
  // A trigger does not stop what goes through it.
  EXPECT_GT(Position2(car).x, 4.0f);
  EXPECT_EQ(world.Physics().Contacts().OpenPairs(), 0u);
}

TEST_F(TriggerTest, TwoShapesOfOneObjectGiveOneEnterAndOneLeave) {
  car.Add<BoxCollider>().SetSize(Vec2(0.8f, 0.8f));
  body->SetVelocity(Vec2(10, 0));
  RunSteps(world, 50);
  EXPECT_EQ(gateLog.lines, (Lines{"enter Car", "leave Car"}));
}

TEST_F(TriggerTest, DeactivatingAnObjectInsideLeavesAndReactivatingEnters) {
  car.GetTransform().SetPosition(Vec3(3, 0, 0));
  world.RunFrame(kStep);
  ASSERT_EQ(gateLog.lines, (Lines{"enter Car"}));
  car.SetActive(false);
  world.RunFrame(kStep);
  EXPECT_EQ(gateLog.lines, (Lines{"enter Car", "leave Car"}));
  EXPECT_EQ(carLog.lines, (Lines{"enter Gate"}));  // Inactive: told nothing.
  car.SetActive(true);
  world.RunFrame(kStep);
  EXPECT_EQ(gateLog.lines, (Lines{"enter Car", "leave Car", "enter Car"}));
}

TEST_F(TriggerTest, GrowingTheObjectRebuildsItsShape) {
  car.GetTransform().SetPosition(Vec3(1, 0, 0));  // Disc reaches 1.5; the gate starts at 2.5.
  RunSteps(world, 3);
  EXPECT_TRUE(gateLog.lines.empty());
  car.GetTransform().SetLocalScale(Vec3(3, 3, 1));
  car.GetTransform().SetLocalScale(Vec3(4, 4, 1));  // Radius 2: reaches past 2.5.
  RunSteps(world, 2);
  EXPECT_EQ(gateLog.lines, (Lines{"enter Car"}));
  EXPECT_FLOAT_EQ(car.Get<CircleCollider>()->Fixture()->GetShape()->m_radius, 2.0f);
  // Shrinking back leaves; the rebuild itself gives no extra leave and enter.
  car.GetTransform().SetLocalScale(Vec3(1, 1, 1));
  RunSteps(world, 2);
  EXPECT_EQ(gateLog.lines, (Lines{"enter Car", "leave Car"}));
  // A car at rest still grows into what is near it.
  body->Sleep();
  car.Get<CircleCollider>()->SetRadius(2.0f);
  RunSteps(world, 1);
  EXPECT_EQ(gateLog.lines, (Lines{"enter Car", "leave Car", "enter Car"}));
}

TEST_F(TriggerTest, MovingATriggerByCodeFindsWhatIsThere) {
  RunSteps(world, 2);
  gate.GetTransform().SetPosition(Vec3(0, 0, 0));
  RunSteps(world, 1);
  EXPECT_EQ(gateLog.lines, (Lines{"enter Car"}));
}

namespace {

// Destroys objects when told of a trigger contact.
struct Destroyer : Component {
  std::vector<Object*> targets;
  void TriggerEnter(Object&) override {
    for (Object* o : targets) GetWorld().Destroy(*o);
  }
};

}  // namespace

TEST_F(TriggerTest, DestroyingObjectsFromAContactCallbackIsSafe) {
  // The gate destroys itself and the car at once; a second car inside is still told.
  gate.Add<Destroyer>().targets = {&gate, &car};
  Object& other = world.CreateObject("Other");
  auto& otherLog = other.Add<ContactLog>();
  other.Add<Body>();
  other.Add<CircleCollider>();
  other.GetTransform().SetPosition(Vec3(3, 1, 0));
  car.GetTransform().SetPosition(Vec3(3, -1, 0));
  world.RunFrame(kStep);
  EXPECT_EQ(world.Find("Gate"), nullptr);
  EXPECT_EQ(world.Find("Car"), nullptr);
  EXPECT_EQ(otherLog.lines, (Lines{"enter Gate"}));
  EXPECT_EQ(world.Physics().Contacts().OpenPairs(), 0u);
  RunSteps(world, 5);
  EXPECT_EQ(otherLog.lines, (Lines{"enter Gate"}));
}

// --- Solid contacts and layers -------------------------------------------------------------------

namespace {

// A disc at the origin sent towards a wall box at x = 3, on chosen layers.
class LayerTest : public ::testing::Test {
 protected:
  LayerTest() {
    cars = world.Layers().Add("Cars");
    bridge = world.Layers().Add("Bridge");
    walls = world.Layers().Add("Walls");
    world.Layers().SetCollide(bridge, walls, false);
    wall = &world.CreateObject("Wall");
    wall->SetLayer(walls);
    wall->GetTransform().SetPosition(Vec3(3, 0, 0));
    wallLog = &wall->Add<ContactLog>();
    wall->Add<BoxCollider>().SetSize(Vec2(1, 10));
    car = &world.CreateObject("Car");
    carLog = &car->Add<ContactLog>();
    body = &car->Add<Body>();
    car->Add<CircleCollider>().SetRadius(0.5f);
  }
  EngineWorld world;
  int cars = 0, bridge = 0, walls = 0;
  Object* wall = nullptr;
  Object* car = nullptr;
  ContactLog* wallLog = nullptr;
  ContactLog* carLog = nullptr;
  Body* body = nullptr;
};

}  // namespace

TEST_F(LayerTest, LayersThatCollideHitAndOthersPassThrough) {
  struct Case {
    const char* layer;
    bool hits;
  };
  for (const Case c : {Case{"Cars", true}, Case{"Bridge", false}, Case{"Default", true}}) {
    SCOPED_TRACE(c.layer);
    ASSERT_TRUE(car->SetLayer(std::string_view(c.layer)));
    car->GetTransform().SetPosition(Vec3(0, 0, 0));
    body->SetVelocity(Vec2(5, 0));
    carLog->lines.clear();
    carLog->hits.clear();
    RunSteps(world, 50);
    EXPECT_EQ(!carLog->hits.empty(), c.hits);
    EXPECT_EQ(Position2(*car).x < 2.5f, c.hits);
  }
}

TEST_F(LayerTest, CollisionReportsPointNormalAndVelocityFromEachSide) {
  body->SetVelocity(Vec2(5, 0));
  RunSteps(world, 50);
  ASSERT_EQ(carLog->hits.size(), 1u);
  ASSERT_EQ(wallLog->hits.size(), 1u);
  const Collision& c = carLog->hits[0];
  EXPECT_EQ(c.other, wall);
  EXPECT_NEAR(c.normal.x, 1.0f, 1e-4f);
  EXPECT_NEAR(c.point.x, 2.5f, 0.05f);
  EXPECT_NEAR(c.relativeVelocity.x, -5.0f, 1e-3f);  // Measured before the hit.
  const Collision& w = wallLog->hits[0];
  EXPECT_EQ(w.other, car);
  EXPECT_NEAR(w.normal.x, -1.0f, 1e-4f);
  EXPECT_NEAR(w.relativeVelocity.x, 5.0f, 1e-3f);
}

TEST_F(LayerTest, ChangingLayerAtRunTimeStartsContactsWithWhatIsAlreadyOverlapping) {
  car->SetLayer(bridge);
  car->GetTransform().SetPosition(Vec3(3, 0, 0));  // Inside the wall, which it ignores.
  RunSteps(world, 3);
  EXPECT_TRUE(carLog->hits.empty());
  car->SetLayer(cars);
  RunSteps(world, 1);
  EXPECT_EQ(carLog->lines, (Lines{"hit Wall"}));
  EXPECT_EQ(wallLog->lines, (Lines{"hit Car"}));
}

TEST_F(LayerTest, ChangingTheCollideMatrixAppliesAfterTellingThePhysics) {
  car->SetLayer(bridge);
  car->GetTransform().SetPosition(Vec3(3, 0, 0));
  RunSteps(world, 2);
  world.Layers().SetCollide(bridge, walls, true);
  world.Physics().OnCollideMatrixChanged();
  RunSteps(world, 1);
  EXPECT_EQ(carLog->lines, (Lines{"hit Wall"}));
}

TEST_F(LayerTest, KinematicBodyPushesThroughDynamicOnes) {
  // The wall becomes a loose dynamic crate; the car is driven as kinematic.
  Object& crate = world.CreateObject("Crate");
  crate.GetTransform().SetPosition(Vec3(0, 3, 0));
  crate.Add<Body>();
  crate.Add<BoxCollider>();
  body->SetKinematic(true);
  body->SetVelocity(Vec2(0, 4));
  RunSteps(world, 50);
  EXPECT_NEAR(Position2(*car).y, 4.0f, 1e-3f);  // Kept its course.
  EXPECT_GT(Position2(crate).y, 4.0f);          // Was shoved ahead.
  EXPECT_EQ(carLog->lines, (Lines{"hit Crate"}));
}

namespace {

// On a trigger contact, switches another object off and moves it to another layer.
struct Switcher : Component {
  Object* target = nullptr;
  int layer = 0;
  void TriggerEnter(Object&) override {
    target->SetActive(false);
    target->SetLayer(layer);
  }
};

}  // namespace

TEST_F(TriggerTest, DeactivatingAndRelayeringFromACallbackLeavesNextStep) {
  const int bridge = world.Layers().Add("Bridge");
  auto& s = gate.Add<Switcher>();
  s.target = &car;
  s.layer = bridge;
  car.GetTransform().SetPosition(Vec3(3, 0, 0));
  world.RunFrame(kStep);
  EXPECT_EQ(gateLog.lines, (Lines{"enter Car"}));
  EXPECT_EQ(car.Layer(), bridge);
  world.RunFrame(kStep);
  EXPECT_EQ(gateLog.lines, (Lines{"enter Car", "leave Car"}));
  EXPECT_EQ(world.Physics().Contacts().OpenPairs(), 0u);
  // Back on, on a layer that still meets the gate's: inside again.
  car.SetActive(true);
  world.RunFrame(kStep);
  EXPECT_EQ(gateLog.lines, (Lines{"enter Car", "leave Car", "enter Car"}));
}
