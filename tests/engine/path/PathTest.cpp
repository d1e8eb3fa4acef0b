// The path: its nodes by name, the curve through them, its node settings and its guides.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../SceneFixture.h"
#include "engine/input/Input.h"
#include "engine/path/CurveSampling.h"
#include "engine/path/Path.h"
#include "engine/render/DebugShapes.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

// A path object at (1, 2) whose children are the given nodes (JSON object texts).
std::string PathScene(const std::string& pathFields, const std::string& children) {
  return R"({"objects": [{"name": "Camino", "position": [1, 2], "components": [{"type": "Path")" +
         pathFields + R"(}], "children": [)" + children + "]}]}";
}

const char* kThreeNodes = R"(
  {"name": "point1", "position": [4, 0]}, {"name": "Adorno", "position": [9, 9]},
  {"name": "point0", "position": [0, 0]}, {"name": "point2", "position": [4, 4]},
  {"name": "point4", "position": [0, 9]})";

}  // namespace

// Nodes are the children "point0", "point1", ... in index order, whatever their sibling order;
// a gap in the numbers ends the list and other children are not nodes.
TEST(Path, NodesAreThePointChildrenInIndexOrderUpToTheFirstGap) {
  EngineWorld world;
  BuildScene(world, PathScene("", kThreeNodes));
  const Path* path = world.Find("Camino")->Get<Path>();
  const std::vector<Vec3> pos = path->NodePositions();
  ASSERT_EQ(pos.size(), 3u);
  EXPECT_EQ(pos[0], Vec3(1, 2, 0));  // World positions, through the path's own place.
  EXPECT_EQ(pos[1], Vec3(5, 2, 0));
  EXPECT_EQ(pos[2], Vec3(5, 6, 0));
  EXPECT_EQ(path->Node(4)->Name(), "point4");  // Found by index even past the gap.
  EXPECT_EQ(path->Node(3), nullptr);
  EXPECT_EQ(path->Node(-1), nullptr);
}

// The curve passes through every node at sample k x samples-per-segment, ends on the last node
// (a loop: back on the first), and lies between the nodes of a straight run.
TEST(CurveSampling, PassesThroughItsNodesAtTheirSamples) {
  const std::vector<Vec3> nodes = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 4, 0}};
  struct Case {
    bool closed;
    int per;
    std::size_t count;
  };
  for (const Case c :
       {Case{false, 4, 17}, Case{true, 4, 21}, Case{false, 1, 5}, Case{true, 3, 16}}) {
    SCOPED_TRACE(std::string(c.closed ? "closed " : "open ") + std::to_string(c.per));
    const std::vector<Vec3> pts = SampleCurve(nodes, c.per, c.closed);
    ASSERT_EQ(pts.size(), c.count);
    for (std::size_t k = 0; k < nodes.size(); ++k)
      EXPECT_EQ(pts[k * static_cast<std::size_t>(c.per)], nodes[k]) << "node " << k;
    EXPECT_EQ(pts.back(), c.closed ? nodes[0] : nodes.back());
    for (const Vec3& p : pts) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  }
  // Between two nodes the curve bends smoothly: off the straight chord at a corner, and near it.
  const std::vector<Vec3> pts = SampleCurve(nodes, 4, false);
  const Vec3 mid = pts[6];  // Half way from (4, 0) to (4, 4).
  EXPECT_NE(mid.x, 4.0f);
  EXPECT_NEAR(mid.x, 4.0f, 0.8f);
  EXPECT_NEAR(mid.y, 2.0f, 0.5f);
}

TEST(CurveSampling, FewNodesAndNoSamplesPerSegmentStayInBounds) {
  EXPECT_TRUE(SampleCurve({}, 4, false).empty());
  const std::vector<Vec3> one = {{3, 1, 0}};
  EXPECT_EQ(SampleCurve(one, 4, true), one);
  const std::vector<Vec3> two = {{0, 0, 0}, {2, 0, 0}};
  const std::vector<Vec3> none = SampleCurve(two, 0, false);  // Taken as one per segment.
  EXPECT_EQ(none, two);
  const std::vector<Vec3> line = SampleCurve(two, 4, false);
  ASSERT_EQ(line.size(), 5u);
  EXPECT_NEAR(line[2].x, 1.0f, 1e-5f);  // Two nodes: a straight line, evenly spaced.
  EXPECT_NEAR(line[2].y, 0.0f, 1e-5f);
}

TEST(Path, TheFirstSettingsRegisteredForANodeWin) {
  EngineWorld world;
  BuildScene(world, PathScene("", kThreeNodes));
  Path* path = world.Find("Camino")->Get<Path>();
  EXPECT_EQ(path->NodeSettings(1), nullptr);
  path->AddNodeSettings({1, 2.0f, 1.0f});
  path->AddNodeSettings({2, 0.5f, 3.0f});
  path->AddNodeSettings({1, 9.0f, 9.0f});
  ASSERT_NE(path->NodeSettings(1), nullptr);
  EXPECT_FLOAT_EQ(path->NodeSettings(1)->waitTime, 2.0f);
  EXPECT_FLOAT_EQ(path->NodeSettings(2)->speed, 3.0f);
  EXPECT_EQ(path->NodeSettings(0), nullptr);
}

TEST(Path, RefusesLessThanOneSamplePerSegment) {
  const std::string error = SceneErrorOf(PathScene(R"(, "samplesPerSegment": 0)", kThreeNodes));
  EXPECT_NE(error.find("Camino"), std::string::npos) << error;
  EXPECT_NE(error.find("samplesPerSegment"), std::string::npos) << error;
  EXPECT_NE(error.find("at least 1"), std::string::npos) << error;
}

// F3 shows the nodes and the way between them; a loop closes it; a curve draws its samples.
TEST(Path, F3DrawsTheNodesAndTheWay) {
  struct Case {
    const char* fields;
    std::size_t lines;
  };
  for (const Case c : {Case{"", 2}, Case{R"(, "loop": true)", 3},
                       Case{R"(, "curve": true, "samplesPerSegment": 5)", 10},
                       Case{R"(, "curve": true, "samplesPerSegment": 5, "loop": true)", 15}}) {
    SCOPED_TRACE(c.fields);
    EngineWorld world;
    BuildScene(world, PathScene(c.fields, kThreeNodes));
    world.RunFrame(0.02f);
    const DebugShapes* formas = world.Find("Camino")->Get<DebugShapes>();
    ASSERT_NE(formas, nullptr);
    EXPECT_TRUE(formas->Lines().empty());  // Off until the key.
    world.GetInput().PressKey("F3");
    world.RunFrame(0.02f);
    world.RunFrame(0.02f);
    ASSERT_EQ(formas->Circles().size(), 3u);  // Cleared and drawn again each frame.
    EXPECT_EQ(formas->Circles()[1].center, Vec2(5, 2));
    ASSERT_EQ(formas->Lines().size(), c.lines);
    EXPECT_EQ(formas->Lines()[0].from, Vec2(1, 2));
    world.GetInput().ReleaseKey("F3");
    world.RunFrame(0.02f);
    world.GetInput().PressKey("F3");
    world.RunFrame(0.02f);
    EXPECT_TRUE(formas->Lines().empty());
  }
}
