/*
 * Checks how colliders become Box2D fixtures: which shapes they accept, what they stop and which
 * body they end up on. Each test builds its own EngineWorld, so nothing carries over between
 * tests. Motion tests give a Body a velocity, run whole fixed steps and compare positions or
 * ContactLog lines, while shape tests read the fixture right after the points are set, with no
 * frame run. Refused points show up as a FieldError from a setter, as text from
 * ConvexPolygonProblem, or as a SceneError when they come from scene data.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestSupport.h"
#include "engine/content/SceneLoader.h"
#include "engine/physics/BodySlot.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ChainCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

using Lines = std::vector<std::string>;

// Goes counter-clockwise from (radius, 0) and does not repeat the first point at the end, so a
// chain made from it stays open until SetLoop(true). Ring(8, 1) puts a point every 45 degrees.
std::vector<Vec2> Ring(int count, float radius) {
  std::vector<Vec2> points;
  for (int i = 0; i < count; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
    points.emplace_back(radius * std::cos(a), radius * std::sin(a));
  }
  return points;
}

}  // namespace

TEST(ChainCollider, ClosedWallKeepsAFastBodyInside) {
  EngineWorld world;
  Object& track = world.CreateObject("Track");
  auto& wall = track.Add<ChainCollider>();
  wall.SetPoints(Ring(40, 10.0f));
  // Must follow SetPoints: closing a chain that has too few points throws, as BadPointsAreRefused
  // checks.
  wall.SetLoop(true);
  Object& car = world.CreateObject("Car");
  auto& log = car.Add<ContactLog>();
  auto& body = car.Add<Body>();
  car.Add<CircleCollider>().SetRadius(0.5f);
  body.SetVelocity(Vec2(40, 13));  // 0.8 per step: more than the car's radius.
  for (int i = 0; i < 150; ++i) {
    world.RunFrame(kStep);
    // The middles of the 40 flat sides lie 10 * cos(4.5 degrees) = 9.97 from the centre, so a car
    // centre at 10 or more is surely outside. Checking after each step shows when it got out, not
    // just that it did.
    ASSERT_LT(glm::length(Position2(car)), 10.0f) << "escaped at step " << i;
  }
  ASSERT_FALSE(log.lines.empty());
  EXPECT_EQ(log.lines.front(), "hit Track");
}

TEST(ChainCollider, OpenWallStopsWhatHitsItAndNotWhatPassesItsEnd) {
  EngineWorld world;
  Object& wallObject = world.CreateObject("Wall");
  // The middle point puts a joint between two segments at (5, 0), exactly where Blocked arrives.
  wallObject.Add<ChainCollider>().SetPoints({{5, -2}, {5, 0}, {5, 2}});
  auto send = [&](const char* name, float y) -> Object& {
    Object& o = world.CreateObject(name);
    o.GetTransform().SetPosition(Vec3(0, y, 0));
    o.Add<Body>().SetVelocity(Vec2(10, 0));
    o.Add<CircleCollider>().SetRadius(0.5f);
    return o;
  };
  Object& blocked = send("Blocked", 0.0f);
  // The disc's lowest edge is at 3.5, clear of the wall's end at y = 2.
  Object& free = send("Free", 4.0f);
  // At 0.2 per step, 50 steps cover 10 units: Free ends near x = 10, while Blocked would be well
  // past 5 if nothing stopped it.
  RunSteps(world, 50);
  EXPECT_LT(Position2(blocked).x, 5.0f);
  EXPECT_GT(Position2(free).x, 9.0f);
}

TEST(ChainCollider, BadPointsAreRefused) {
  EngineWorld world;
  auto& chain = world.CreateObject("Wall").Add<ChainCollider>();
  EXPECT_THROW(chain.SetPoints({{0, 0}}), FieldError);
  EXPECT_THROW(chain.SetPoints({{0, 0}, {0, 0.001f}}), FieldError);
  EXPECT_THROW(chain.SetLoop(true), FieldError);  // Two points cannot close.
  chain.SetPoints({{0, 0}, {1, 0}, {1, 1}});
  chain.SetLoop(true);
  // A closed chain cannot be cut down to two points either, and the refused call must leave the
  // three old points in place.
  EXPECT_THROW(chain.SetPoints({{0, 0}, {1, 0}}), FieldError);
  EXPECT_EQ(chain.Points().size(), 3u);
}

TEST(PolygonCollider, PointsMustMakeAConvexShape) {
  struct Case {
    const char* name;
    std::vector<Vec2> points;
    const char* problem;  // Empty: accepted.
  };
  // Both windings are accepted. In "dent" the corner at (1, 0.5) turns against the others. "star"
  // turns the same way by 144 degrees at every corner, so comparing turn directions alone would
  // let it through; its edges need a check of their own.
  const std::vector<Case> cases = {
      {"triangle", {{0, 0}, {1, 0}, {0, 1}}, ""},
      {"clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, ""},
      {"octagon", Ring(8, 1.0f), ""},
      {"two points", {{0, 0}, {1, 0}}, "needs 3 to 8 points, got 2"},
      {"nine points", Ring(9, 1.0f), "needs 3 to 8 points, got 9"},
      {"dent", {{0, 0}, {2, 0}, {1, 0.5f}, {2, 2}, {0, 2}}, "turns the other way"},
      {"in a line", {{0, 0}, {1, 0}, {2, 0}, {1, 1}}, "straight line"},
      {"repeated", {{0, 0}, {1, 0}, {1, 0}, {0, 1}}, "too close together"},
      {"star",
       {{0, 1}, {0.588f, -0.809f}, {-0.951f, 0.309f}, {0.951f, 0.309f}, {-0.588f, -0.809f}},
       "cross over"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string problem = ConvexPolygonProblem(c.points);
    if (*c.problem == '\0') {
      EXPECT_EQ(problem, "");
    } else {
      // Only a part of the message is compared, so its wording can grow; the full text is printed
      // on failure.
      EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
  }
}

TEST(PolygonCollider, SceneFileWithBadPointsNamesTheField) {
  EngineWorld world;
  SceneLoader loader(world, "track.json");
  try {
    // The same points as the "dent" case above, this time arriving through scene data.
    loader.BuildObject(Json::parse(R"({"name": "Ramp", "components": [
        {"type": "PolygonCollider", "points": [[0, 0], [2, 0], [1, 0.5], [2, 2], [0, 2]]}]})"),
                       nullptr);
    FAIL() << "accepted a dented polygon";
  } catch (const SceneError& e) {
    // The message must lead from the file name given to the loader, through the object, to the
    // component's field.
    EXPECT_NE(std::string(e.what()).find("track.json: object \"Ramp\": PolygonCollider.points: "
                                         "the points are not convex"),
              std::string::npos)
        << e.what();
  }
}

TEST(PolygonCollider, ShapeFollowsTheObjectScale) {
  EngineWorld world;
  Object& o = world.CreateObject("Ramp");
  o.GetTransform().SetLocalScale(Vec3(2, 3, 1));
  o.Add<PolygonCollider>().SetPoints({{0, 0}, {1, 0}, {0, 1}});
  const auto* shape =
      static_cast<const b2PolygonShape*>(o.Get<PolygonCollider>()->Fixture()->GetShape());
  ASSERT_EQ(shape->m_count, 3);
  // Box2D may store the vertices in another order than they were given, so the test compares the
  // largest coordinates: (1, 0) scales to x = 2 and (0, 1) to y = 3. Starting from 0 works because
  // no point is negative.
  float maxX = 0, maxY = 0;
  for (int i = 0; i < 3; ++i) {
    maxX = std::max(maxX, shape->m_vertices[i].x);
    maxY = std::max(maxY, shape->m_vertices[i].y);
  }
  EXPECT_FLOAT_EQ(maxX, 2.0f);
  EXPECT_FLOAT_EQ(maxY, 3.0f);
}

// --- Where a collider's shape goes -----------------------------------------------------------

TEST(ColliderAttachment, ChildColliderJoinsTheParentBodyInItsFrame) {
  EngineWorld world;
  Object& car = world.CreateObject("Car");
  car.GetTransform().SetRotation(RotationZ(90.0f));
  auto& carLog = car.Add<ContactLog>();
  auto& body = car.Add<Body>();
  Object& nose = world.CreateObject("Nose", &car);
  nose.GetTransform().SetLocalPosition(Vec3(2, 0, 0));  // Ahead of the car: world (0, 2).
  auto& noseCollider = nose.Add<CircleCollider>();
  auto& noseLog = nose.Add<ContactLog>();
  // Nose has no Body of its own, so its collider goes on the car's.
  EXPECT_EQ(noseCollider.Slot(), body.Slot());
  const auto* circle = static_cast<const b2CircleShape*>(noseCollider.Fixture()->GetShape());
  // The centre is kept in the body's frame, so it stays (2, 0) although the car's turn puts it at
  // (0, 2) in the world.
  EXPECT_NEAR(circle->m_p.x, 2.0f, 1e-5f);
  EXPECT_NEAR(circle->m_p.y, 0.0f, 1e-5f);

  Object& gate = world.CreateObject("Gate");
  gate.GetTransform().SetPosition(Vec3(0, 2, 0));
  gate.Add<BoxCollider>().SetTrigger(true);
  auto& gateLog = gate.Add<ContactLog>();
  world.RunFrame(kStep);
  // The gate is told of the object that holds the collider, Nose, not of the one that holds the
  // body.
  EXPECT_EQ(gateLog.lines, (Lines{"enter Nose"}));
  EXPECT_EQ(noseLog.lines, (Lines{"enter Gate"}));
  EXPECT_EQ(carLog.lines, (Lines{"enter Gate"}));  // The body's object hears of it too.

  // Moving the child within the car moves its shape.
  nose.GetTransform().SetLocalPosition(Vec3(-2, 0, 0));
  // Nose is now at (0, -2) in the world, four units from the gate, so the contact must end within
  // this one frame.
  world.RunFrame(kStep);
  EXPECT_EQ(gateLog.lines, (Lines{"enter Nose", "leave Nose"}));
}

TEST(ColliderAttachment, BodyAddedLaterTakesOverTheObjectsColliders) {
  EngineWorld world;
  Object& crate = world.CreateObject("Crate");
  auto& box = crate.Add<BoxCollider>();
  ASSERT_NE(box.Slot(), nullptr);
  EXPECT_EQ(box.Slot()->Component(), nullptr);  // A static body of its own.
  EXPECT_EQ(box.Slot()->B2().GetType(), b2_staticBody);
  auto& body = crate.Add<Body>();
  body.SetMass(5.0f);
  // The slot is asked for again because the box has moved from its own static body to the new one.
  EXPECT_EQ(box.Slot(), body.Slot());
  EXPECT_FLOAT_EQ(body.Slot()->B2().GetMass(), 5.0f);
  // The static body the box had at first must be gone, not left behind empty.
  EXPECT_EQ(world.Physics().B2().GetBodyCount(), 1);
}

TEST(ChainCollider, OneSidedChainStopsOnlyWhatIsOnItsRight) {
  EngineWorld world;
  // Going up at x = 5, the right-hand side is +x: a body coming from +x is stopped.
  world.CreateObject("Wall").Add<ChainCollider>().SetOneSided(true);
  // The order of the points sets the blocked side: listing (5, 2) first would make it -x.
  world.Find("Wall")->Get<ChainCollider>()->SetPoints({{5, -2}, {5, 2}});
  auto send = [&](const char* name, float x, float y, float vx) -> Object& {
    Object& o = world.CreateObject(name);
    o.GetTransform().SetPosition(Vec3(x, y, 0));
    o.Add<Body>().SetVelocity(Vec2(vx, 0));
    o.Add<CircleCollider>().SetRadius(0.5f);
    return o;
  };
  // The heights 1.2 and -1.2 keep both discs within the wall's span but 2.4 apart, so they pass
  // without touching each other. Unstopped, FromRight would end near x = 0.
  Object& fromRight = send("FromRight", 10.0f, 1.2f, -10.0f);
  Object& fromLeft = send("FromLeft", 0.0f, -1.2f, 10.0f);
  RunSteps(world, 50);
  EXPECT_GT(Position2(fromRight).x, 5.0f);
  EXPECT_GT(Position2(fromLeft).x, 9.0f);
}
