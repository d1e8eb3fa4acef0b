// The path walker through the real loop: the order it walks a path's points in, the listeners,
// node waits and speeds, walking only while seen, the turn to face its way and manual moves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../GameWorld.h"
#include "engine/path/Path.h"
#include "game/opponents/TargetWalker.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

// A camera over the whole path, a path "Camino" with nodes (0, 0), (0, 4), (4, 4) (and more
// given in `extraNodes`), and a walker "Peaton" standing on node 0.
struct WalkRig {
  explicit WalkRig(const std::string& pathFields, const std::string& walkerFields = "",
                   const std::string& extra = "", const std::string& extraNodes = "") {
    g.Build(R"({"objects": [
      {"name": "Camara", "tag": "MainCamera", "position": [2, 2, -10],
       "components": [{"type": "Camera", "size": 8}]},
      {"name": "Camino", "components": [{"type": "Path")" +
            pathFields + R"(}], "children": [
        {"name": "point0", "position": [0, 0]}, {"name": "point1", "position": [0, 4]},
        {"name": "point2", "position": [4, 4]})" +
            extraNodes + R"(]},
      {"name": "Peaton", "components": [{"type": "Sprite", "size": [0.5, 0.5]},
        {"type": "TargetWalker", "m_pathController": "Camino", "m_running": true)" +
            walkerFields + "}]}" + extra + "]}");
    peaton = g.world().Find("Peaton");
    walker = peaton->Get<TargetWalker>();
    walker->OnChangeNode.push_back([this](int node, Object& o) {
      reached.push_back(node);
      EXPECT_EQ(o.Name(), "point" + std::to_string(node));
    });
  }
  Vec3 Pos() const { return peaton->GetTransform().Position(); }
  float Angle() const { return AngleZDegrees(peaton->GetTransform().Rotation()); }
  // Runs until the walker has reported `n` nodes or `frames` frames have passed.
  void RunUntilReached(std::size_t n, int frames = 2000) {
    for (int i = 0; i < frames && reached.size() < n; ++i) g.Run(1);
  }

  GameWorld g;
  Object* peaton = nullptr;
  TargetWalker* walker = nullptr;
  std::vector<int> reached;
};

}  // namespace

// The listeners tell the order of the nodes: never node 0 the first time (the walk starts
// there), once for each later change of node. Moved in the frame or in the physics step alike.
TEST(TargetWalker, WalksThePathInTheOrderOfItsFlags) {
  struct Case {
    const char* name;
    const char* path;
    const char* walker;
    std::vector<int> order;
  };
  const Case cases[] = {
      {"return", R"(, "returns": true)", "", {1, 2, 1, 0, 1, 2, 1}},
      {"loop", R"(, "loop": true)", "", {1, 2, 0, 1, 2, 0, 1}},
      {"loop backwards", R"(, "loop": true)", R"(, "back": true)", {2, 1, 0, 2, 1, 0}},
      {"return, physics", R"(, "returns": true)", R"(, "m_usePhysics": true)", {1, 2, 1, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WalkRig w(c.path, c.walker, "");
    w.RunUntilReached(c.order.size());
    EXPECT_EQ(w.reached, c.order);
    EXPECT_TRUE(w.walker->m_running);
    EXPECT_EQ(w.walker->CurrentNode(), c.order.back());
  }
}

// Without loop or return the walker stops for good on the last point, facing the way it came.
TEST(TargetWalker, APlainPathEndsOnItsLastPointWithoutTurning) {
  WalkRig w("");
  w.RunUntilReached(2);
  ASSERT_EQ(w.reached, (std::vector<int>{1, 2}));
  EXPECT_FALSE(w.walker->m_running);
  EXPECT_EQ(w.Pos(), Vec3(4, 4, 0));
  EXPECT_NEAR(w.Angle(), -90.0f, 1e-3f);  // Still as on the way from (0, 4) to (4, 4).
  w.g.Run(200);
  EXPECT_EQ(w.reached.size(), 2u);
  EXPECT_EQ(w.Pos(), Vec3(4, 4, 0));
}

// At 5 units a second the 4-unit segments take 0.8 s; the walker faces along its way: up is
// 0 degrees, to the right -90, and with m_keepRotation it never turns.
TEST(TargetWalker, MovesAtItsSpeedFacingItsWay) {
  WalkRig w("");
  w.g.Run(21);  // The first frame reaches node 0, where it stands; then 20 frames of 0.1 each.
  EXPECT_NEAR(w.Pos().x, 0.0f, 1e-4f);
  EXPECT_NEAR(w.Pos().y, 2.0f, 1e-4f);
  EXPECT_NEAR(w.Angle(), 0.0f, 1e-3f) << "walking up";
  w.RunUntilReached(1);
  w.g.Run(10);
  EXPECT_NEAR(w.Pos().x, 1.0f, 0.11f);
  EXPECT_NEAR(w.Pos().y, 4.0f, 1e-4f);
  EXPECT_NEAR(w.Angle(), -90.0f, 1e-3f) << "walking right: up turned onto +x";

  WalkRig quieto("", R"(, "m_keepRotation": true)");
  quieto.g.Run(70);
  EXPECT_GT(quieto.Pos().x, 1.0f);
  EXPECT_NEAR(quieto.Angle(), 0.0f, 1e-3f);
}

// A node with settings waitTime 2 and speed 1: the walker stands there for 2 s, then walks on
// at 1 unit a second; the first settings registered for the node are the ones used.
TEST(TargetWalker, WaitsAtANodeAndWalksOnAtItsSpeed) {
  WalkRig w("", "", R"(,
    {"name": "Parada", "components": [
      {"type": "NodeBehaviour", "path": "Camino", "node": 1, "waitTime": 2, "speed": 1},
      {"type": "NodeBehaviour", "path": "Camino", "node": 1, "waitTime": 7, "speed": 9}]})");
  w.RunUntilReached(1);
  EXPECT_EQ(w.Pos(), Vec3(0, 4, 0));
  w.g.Run(95);  // 1.9 s.
  EXPECT_EQ(w.Pos(), Vec3(0, 4, 0));
  EXPECT_FLOAT_EQ(w.walker->m_speed, 1.0f);
  w.g.Run(55);  // 3 s after arriving: 1 s of walking.
  EXPECT_NEAR(w.Pos().x, 1.0f, 0.05f);
  EXPECT_NEAR(w.Pos().y, 4.0f, 1e-4f);
}

// Out of every camera's sight the walker stands; the time unseen is not made up. With no sprite
// it can never be seen, and says so.
TEST(TargetWalker, WalksOnlyWhileSeen) {
  WalkRig w("");
  Object* camara = w.g.world().Find("Camara");
  camara->GetTransform().SetPosition(Vec3(100, 100, -10));
  w.g.Run(50);
  EXPECT_EQ(w.Pos(), Vec3(0, 0, 0));
  camara->GetTransform().SetPosition(Vec3(2, 2, -10));
  w.g.Run(21);
  EXPECT_NEAR(w.Pos().y, 2.0f, 1e-4f);

  WalkRig siempre("", R"(, "m_runningOnlyWhenVisible": false)");
  siempre.g.world().Find("Camara")->GetTransform().SetPosition(Vec3(100, 100, -10));
  siempre.g.Run(21);
  EXPECT_NEAR(siempre.Pos().y, 2.0f, 1e-4f);

  GameWorld g;
  g.Build(R"({"objects": [{"name": "Camino", "components": [{"type": "Path"}],
    "children": [{"name": "point0", "position": [0, 4]}]},
    {"name": "Ciego", "components": [
      {"type": "TargetWalker", "m_pathController": "Camino", "m_running": true}]}]})");
  g.Run(30);
  EXPECT_EQ(g.world().Find("Ciego")->GetTransform().Position(), Vec3(0, 0, 0));
  EXPECT_TRUE(g.Logged("TargetWalker on \"Ciego\": no Sprite"));
}

// The race's pause holds the walker where it is, in the frame and in the physics step alike.
TEST(TargetWalker, StandsWhileTheRaceIsPaused) {
  for (const char* fields : {"", R"(, "m_usePhysics": true)"}) {
    SCOPED_TRACE(fields);
    WalkRig w("", fields);
    w.g.Run(11);
    const Vec3 antes = w.Pos();
    EXPECT_GT(antes.y, 0.5f);
    w.g.world().Broadcast("OnPauseGame");
    w.g.Run(20);
    EXPECT_EQ(w.Pos(), antes);
    w.g.world().Broadcast("OnResumeGame");
    w.g.Run(10);
    EXPECT_NEAR(w.Pos().y, antes.y + 1.0f, 0.11f);
  }
}

// On a curve the walk goes through its samples and the listeners name the nodes only.
TEST(TargetWalker, OnACurveReportsTheNodesNotTheSamples) {
  WalkRig w(R"(, "curve": true, "samplesPerSegment": 4, "loop": true)");
  w.g.Run(1);
  ASSERT_EQ(w.walker->m_list.size(), 13u);  // Three segments of four, back on node 0.
  w.RunUntilReached(5);
  EXPECT_EQ(w.reached, (std::vector<int>{1, 2, 0, 1, 2}));
}

// setNextNode walks to a node and stops there; a node the path lacks is refused.
TEST(TargetWalker, SetNextNodeWalksToANodeAndStops) {
  WalkRig w("", R"(, "m_running": false)", "", R"(, {"name": "point3", "position": [4, 0]})");
  w.g.Run(20);
  EXPECT_EQ(w.Pos(), Vec3(0, 0, 0));
  w.walker->setNextNode(2);
  w.g.Run(300);
  EXPECT_FALSE(w.walker->m_running);
  EXPECT_EQ(w.Pos(), Vec3(4, 4, 0));
  EXPECT_EQ(w.walker->CurrentNode(), 2);
  w.walker->setNextNode(1);
  w.g.Run(300);
  EXPECT_NEAR(w.Pos().x, 0.0f, 1e-4f);
  EXPECT_NEAR(w.Pos().y, 4.0f, 1e-4f);
  w.walker->setNextNode(9);
  EXPECT_FALSE(w.walker->m_running);
  EXPECT_TRUE(w.g.Logged("setNextNode(9): the path has no such node"));
}

// No path, a path with no nodes and one with a single node that returns: the walker stands
// and nothing reads past the list.
TEST(TargetWalker, ShortOrMissingPathsLeaveItStanding) {
  GameWorld g;
  g.Build(R"({"objects": [
    {"name": "Camara", "tag": "MainCamera", "position": [0, 0, -10],
     "components": [{"type": "Camera", "size": 8}]},
    {"name": "Vacio", "components": [{"type": "Path"}]},
    {"name": "Uno", "components": [{"type": "Path", "returns": true}],
     "children": [{"name": "point0", "position": [0, 2]}]},
    {"name": "SinCamino", "components": [{"type": "Sprite"},
      {"type": "TargetWalker", "m_running": true}]},
    {"name": "EnVacio", "components": [{"type": "Sprite"},
      {"type": "TargetWalker", "m_pathController": "Vacio", "m_running": true}]},
    {"name": "EnUno", "components": [{"type": "Sprite"},
      {"type": "TargetWalker", "m_pathController": "Uno", "m_running": true}]}]})");
  g.Run(200);
  EXPECT_EQ(g.world().Find("SinCamino")->GetTransform().Position(), Vec3(0, 0, 0));
  EXPECT_EQ(g.world().Find("EnVacio")->GetTransform().Position(), Vec3(0, 0, 0));
  EXPECT_TRUE(g.Logged("TargetWalker on \"SinCamino\": no path"));
  const TargetWalker* uno = g.world().Find("EnUno")->Get<TargetWalker>();
  // It stops on reaching the point, where the last frame's step left it.
  EXPECT_NEAR(g.world().Find("EnUno")->GetTransform().Position().y, 2.0f, 0.11f);
  EXPECT_FALSE(uno->m_running);
  EXPECT_EQ(uno->m_currentNode, 0);
}
