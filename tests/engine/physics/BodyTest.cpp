/*
 * Checks Body against the arithmetic of Box2D's step. A test changes the body or its object, runs
 * frames of kStep and reads the result back. Data flows both ways: the solver's result places the
 * object, and an object placed by code takes its body along. The last two tests build objects from
 * JSON through SceneLoader, to see that fields reach the Box2D body and that bad values are
 * refused by name.
 */
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/content/SceneLoader.h"
#include "engine/physics/BodySlot.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

// One dynamic disc at the origin, alone in the world.
class BodyTest : public ::testing::Test {
 protected:
  BodyTest() : car(world.CreateObject("Car")), body(car.Add<Body>()) {
    car.Add<CircleCollider>().SetRadius(0.5f);
  }
  // Members are initialized in this order, which the constructor needs: the world creates the car,
  // and the car is given the Body.
  EngineWorld world;
  Object& car;
  Body& body;
};

// Box2D integrates v += dt * F / m, then damps v *= 1 / (1 + dt * c).
float Damped(float v, float c) { return v / (1.0f + kStep * c); }

}  // namespace

TEST_F(BodyTest, ForceActsOnTheStepItIsAddedInThenDragDampsIt) {
  const float mass = 2.0f;
  const float drag = 0.5f;
  body.SetMass(mass);
  body.SetLinearDrag(drag);
  auto& pusher = car.Add<Pusher>();
  pusher.force = Vec2(10.0f, -4.0f);

  world.RunFrame(kStep);
  // With kStep at 0.02, x gains 0.02 * 10 / 2 = 0.1 and drag divides it by 1.01, leaving about
  // 0.0990. The position then advances with this new velocity, not with the one before the step.
  Vec2 expected(Damped(kStep * 10.0f / mass, drag), Damped(kStep * -4.0f / mass, drag));
  EXPECT_NEAR(body.Velocity().x, expected.x, 1e-6f);
  EXPECT_NEAR(body.Velocity().y, expected.y, 1e-6f);
  // The object was placed from the integrated position.
  EXPECT_NEAR(Position2(car).x, kStep * expected.x, 1e-6f);

  world.RunFrame(kStep);
  // The push is added to what was left and the sum is damped: (0.0990 + 0.1) / 1.01 is about
  // 0.1970.
  expected = Vec2(Damped(expected.x + kStep * 10.0f / mass, drag),
                  Damped(expected.y + kStep * -4.0f / mass, drag));
  EXPECT_NEAR(body.Velocity().x, expected.x, 1e-6f);
  EXPECT_NEAR(body.Velocity().y, expected.y, 1e-6f);

  // A force lasts one step: with no more pushing only the drag acts.
  pusher.force = Vec2(0, 0);
  world.RunFrame(kStep);
  EXPECT_NEAR(body.Velocity().x, Damped(expected.x, drag), 1e-6f);
}

TEST_F(BodyTest, AngularVelocityIsInDegreesAndTurnsTheObject) {
  body.SetAngularVelocity(90.0f);
  // Read before any step has run, so this checks only the conversion to Box2D's radians and back.
  EXPECT_NEAR(body.AngularVelocity(), 90.0f, 1e-3f);
  // 50 steps of 0.02 s at 90 degrees a second make a quarter turn. The angle gets a wider
  // tolerance than the velocity because rounding adds up over the steps.
  RunSteps(world, 50);  // One second.
  EXPECT_NEAR(body.AngularVelocity(), 90.0f, 1e-3f);
  EXPECT_NEAR(AngleZDegrees(car.GetTransform().Rotation()), 90.0f, 0.05f);
  EXPECT_NEAR(body.Rotation(), 90.0f, 0.05f);

  body.SetAngularDrag(2.0f);
  world.RunFrame(kStep);
  // 90 / (1 + 0.02 * 2) is about 86.54.
  EXPECT_NEAR(body.AngularVelocity(), Damped(90.0f, 2.0f), 1e-3f);
}

// Box2D works the mass out again from its shapes when fixtures, type or fixed rotation change, and
// gives a kinematic body none. The mass set here has to survive each of these.
TEST_F(BodyTest, MassKeepsItsValueWhenShapesAndTypeChange) {
  body.SetMass(3.0f);
  EXPECT_FLOAT_EQ(body.Slot()->B2().GetMass(), 3.0f);
  car.Add<BoxCollider>().SetSize(Vec2(4, 4));  // More area, same mass.
  EXPECT_FLOAT_EQ(body.Slot()->B2().GetMass(), 3.0f);
  body.SetKinematic(true);
  body.SetKinematic(false);
  EXPECT_FLOAT_EQ(body.Slot()->B2().GetMass(), 3.0f);
  body.SetFixedRotation(true);
  EXPECT_FLOAT_EQ(body.Slot()->B2().GetMass(), 3.0f);
}

// Forces do not act on a kinematic body, so x stays at rest although the pusher is still there,
// while the velocity set by hand carries it 10 * 0.02 = 0.2 up.
TEST_F(BodyTest, KinematicSwitchIgnoresForcesUntilDynamicAgain) {
  body.SetMass(4.0f);
  auto& pusher = car.Add<Pusher>();
  pusher.force = Vec2(8.0f, 0.0f);
  body.SetKinematic(true);
  body.SetVelocity(Vec2(0.0f, 1.0f));
  RunSteps(world, 10);
  EXPECT_FLOAT_EQ(body.Velocity().x, 0.0f);
  EXPECT_FLOAT_EQ(body.Velocity().y, 1.0f);
  EXPECT_NEAR(Position2(car).y, 10 * kStep, 1e-5f);

  body.SetKinematic(false);
  // Starts the next step from rest, so that it shows one push alone: 0.02 * 8 / 4 = 0.04. Had the
  // ten ignored pushes been stored up, it would be 0.44.
  body.SetVelocity(Vec2(0, 0));
  world.RunFrame(kStep);
  EXPECT_NEAR(body.Velocity().x, kStep * 8.0f / 4.0f, 1e-6f);
}

TEST_F(BodyTest, KinematicMovePositionArrivesInOneStepAndKeepsItsVelocity) {
  // Box2D moves a body at most 2 units a step, so the move is shorter than that.
  body.SetKinematic(true);
  body.SetVelocity(Vec2(0.0f, 1.0f));
  // Covering 0.8 and 0.4 in one step of 0.02 s takes a speed of (40, 20). That speed is for the
  // move only, and Velocity() must still read (0, 1) afterwards.
  body.MovePosition(Vec2(0.8f, 0.4f));
  world.RunFrame(kStep);
  EXPECT_NEAR(Position2(car).x, 0.8f, 1e-5f);
  EXPECT_NEAR(Position2(car).y, 0.4f, 1e-5f);
  EXPECT_EQ(body.Velocity(), Vec2(0.0f, 1.0f));
  // The target is used up by now, so this step adds only the body's own velocity, 0.02 in y.
  world.RunFrame(kStep);
  EXPECT_NEAR(Position2(car).x, 0.8f, 1e-5f);
  EXPECT_NEAR(Position2(car).y, 0.4f + kStep, 1e-5f);
}

TEST_F(BodyTest, DynamicMovePositionPlacesTheObject) {
  body.MovePosition(Vec2(-3.0f, 2.0f));
  // Checked before a step has run: a dynamic body is placed at once, where a kinematic one travels
  // during the step.
  EXPECT_EQ(Position2(car), Vec2(-3.0f, 2.0f));
  world.RunFrame(kStep);
  EXPECT_NEAR(body.Position().x, -3.0f, 1e-6f);
  EXPECT_NEAR(body.Position().y, 2.0f, 1e-6f);
}

TEST_F(BodyTest, PlacingTheObjectByCodeMovesItsBody) {
  body.SetVelocity(Vec2(1.0f, 0.0f));
  // Lets the solver place the object once, so the position set next has to win over one that came
  // from the body.
  world.RunFrame(kStep);
  car.GetTransform().SetPosition(Vec3(5.0f, -3.0f, 7.0f));
  car.GetTransform().SetRotation(RotationZ(30.0f));
  world.RunFrame(kStep);
  // Teleported, then one step at the velocity it had; z is the object's own.
  EXPECT_NEAR(body.Position().x, 5.0f + kStep, 1e-5f);
  EXPECT_NEAR(body.Position().y, -3.0f, 1e-5f);
  EXPECT_NEAR(body.Rotation(), 30.0f, 1e-3f);
  EXPECT_NEAR(car.GetTransform().Position().z, 7.0f, 1e-6f);
  EXPECT_NEAR(Position2(car).x, 5.0f + kStep, 1e-5f);
}

TEST_F(BodyTest, SleepAndWake) {
  // No step is run here, as both calls take effect at once.
  body.Sleep();
  EXPECT_FALSE(body.IsAwake());
  body.WakeUp();
  EXPECT_TRUE(body.IsAwake());
}

TEST(BodyFields, SceneFileSetsFieldsBeforeTheBodyIsMade) {
  EngineWorld world;
  SceneLoader loader(world, "cars.json");
  world.BeginBatch();
  // The collider comes first in the file and still joins the Body of its object.
  Object& o = loader.BuildObject(Json::parse(R"({"name": "Car", "components": [
      {"type": "CircleCollider", "radius": 0.25},
      {"type": "Body", "bodyType": "kinematic", "linearDrag": 0.5, "mass": 2, "bullet": true}]})"),
                                 nullptr);
  world.EndBatch();
  Body* body = o.Get<Body>();
  ASSERT_NE(body->Slot(), nullptr);
  b2Body& b = body->Slot()->B2();
  EXPECT_EQ(b.GetType(), b2_kinematicBody);
  EXPECT_FLOAT_EQ(b.GetLinearDamping(), 0.5f);
  EXPECT_TRUE(b.IsBullet());
  // The same slot means that both components share one Box2D body, and the collider has not made
  // one for itself.
  EXPECT_EQ(o.Get<CircleCollider>()->Slot(), body->Slot());
  ASSERT_NE(b.GetFixtureList(), nullptr);
  EXPECT_FLOAT_EQ(b.GetFixtureList()->GetShape()->m_radius, 0.25f);

  const ComponentType* type = world.Types().Find("Body");
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->FindField("bodyType")->dump(*body), "kinematic");
  // Read-only fields can be inspected but not set from a scene, which is why a "velocity" in the
  // file is refused in the next test.
  EXPECT_TRUE(type->FindField("velocity")->readOnly);
  EXPECT_TRUE(type->FindField("awake")->readOnly);
}

// Each message must begin its complaint with the component and the field, and a bad vector also
// names the part at fault, as in size.y.
TEST(BodyFields, BadValuesAreRefusedWithTheFieldNamed) {
  struct Case {
    const char* component;
    const char* expected;
  };
  const Case cases[] = {
      {R"({"type": "Body", "bodyType": "flying"})", "Body.bodyType: bodyType must be"},
      {R"({"type": "Body", "mass": 0})", "Body.mass: mass must be a positive number"},
      {R"({"type": "Body", "linearDrag": -1})", "Body.linearDrag: linearDrag must be zero or more"},
      {R"({"type": "Body", "velocity": [1, 2]})", "Body.velocity: field is private"},
      {R"({"type": "CircleCollider", "radius": -2})", "CircleCollider.radius: radius must be"},
      {R"({"type": "BoxCollider", "size": [1, 0]})", "BoxCollider.size: size.y must be"},
      {R"({"type": "BoxCollider", "friction": -0.1})", "BoxCollider.friction: friction must be"},
  };
  for (const Case& c : cases) {
    // A new world for each case, so that nothing left by a refused object reaches the next one.
    EngineWorld world;
    SceneLoader loader(world, "bad.json");
    const Json desc =
        Json::parse(std::string(R"({"name": "Car", "components": [)") + c.component + "]}");
    try {
      loader.BuildObject(desc, nullptr);
      // Reached only when the loader did not throw. It records the failure without leaving the
      // loop, so the remaining cases still run.
      ADD_FAILURE() << "accepted " << c.component;
    } catch (const SceneError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}
