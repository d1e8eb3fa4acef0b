// Track layouts: the reader's messages for bad entries, the geometry's checks (crossings,
// walls, zones, bridges) and the shipped layouts' waypoints, bridges and jumps.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/level/TrackGeometry.h"
#include "game/level/TrackLayout.h"

using namespace derrape;

namespace {

// A square of side 40 with rounded corners, as the base that the cases below change.
constexpr const char* kSquare =
    R"([[0,-20],[15,-20],[20,-15],[20,15],[15,20],[-15,20],[-20,15],[-20,-15],[-15,-20]])";

std::string Layout(const std::string& extra, const std::string& points = kSquare) {
  return R"({"points": )" + points + (extra.empty() ? "" : ", " + extra) + "}";
}

std::string ErrorOf(const std::string& text) {
  try {
    ComputeTrackGeometry(ParseTrackLayoutText(text, "pista.json"));
  } catch (const TrackError& e) {
    return e.what();
  }
  return "";
}

struct BadCase {
  const char* name;
  std::string text;
  const char* message;  // Part of the message, after the file name.
};

// The case's name in test names and messages, rather than the bytes of its text and pointers.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class BadLayout : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadLayout, IsRefusedNamingTheFileAndTheEntry) {
  const std::string error = ErrorOf(GetParam().text);
  EXPECT_EQ(error.rfind("pista.json: ", 0), 0u) << error;
  EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, BadLayout,
    ::testing::Values(
        BadCase{"NotJson", "{", "not valid JSON"}, BadCase{"NoPoints", "{}", "needs \"points\""},
        BadCase{"NumberTooLarge", "44444444E444", "not valid JSON"},
        BadCase{"TooFewPoints", Layout("", "[[0,0],[1,0],[1,1]]"), "at least 4 points"},
        BadCase{"PointNotPair", Layout("", "[[0,0],[10,0],[10],[0,10]]"), "points[2]"},
        BadCase{"UnknownKey", Layout(R"("widht": 4)"), "unknown key \"widht\""},
        BadCase{"NegativeWidth", Layout(R"("width": -1)"), "width: must be greater than 0"},
        BadCase{"FrenoOutOfRange",
                Layout("", R"([[0,-20],{"at":[20,-20],"freno":150},[20,20],[-20,20]])"),
                "points[1].freno: must be from 0 to 100"},
        BadCase{"JumpOnStart",
                Layout("", R"([{"at":[0,-20],"salto":true},[20,-20],[20,20],[-20,20]])"),
                "points[0].salto"},
        BadCase{"BadZoneKind",
                Layout(R"("friction": [{"kind": "hielo", "center": [0,0], "size": [2,2]}])"),
                "friction[0].kind"},
        BadCase{"ZoneOnTarmac",
                Layout(R"("friction": [{"kind": "tierra", "center": [0,-21], "size": [2,2]}])"),
                "friction[0]: reaches onto the tarmac"},
        BadCase{"OilOffTheRoad", Layout(R"("oil": [[0, 0]])"), "oil[0]: must stand on the tarmac"},
        BadCase{"SpectatorOnRoad", Layout(R"("spectators": [[0, -20]])"), "spectators[0]"},
        BadCase{"BarrelOffTheRoad", Layout(R"("barrels": [[0, -20], [0, 0]])"),
                "barrels[1]: must stand on the tarmac"},
        BadCase{"BarrelWithoutPlace", Layout(R"("barrels": [{"rotation": 5}])"),
                "barrels[0]: needs \"at\""},
        BadCase{"BridgeBackwards", Layout(R"("bridges": [{"from": 5, "to": 3}])"),
                "bridges[0].to: must come after"},
        BadCase{"BridgeOnStart", Layout(R"("bridges": [{"from": 0, "to": 3}])"), "bridges[0].from"},
        BadCase{"ExtraWallLayer",
                Layout(R"("walls": {"extra": [{"points": [[0,0],[1,0]], "layer": "Cielo"}]})"),
                "walls.extra[0].layer"},
        // A figure of eight with no bridge over its crossing.
        BadCase{"CrossingWithoutBridge",
                Layout("", "[[-30,0],[-15,15],[15,-15],[30,0],[15,15],[-15,-15]]"),
                "crosses itself"},
        // Two sides 5 apart: the walls of one stand on the other's tarmac.
        BadCase{"SidesTooClose", Layout("", "[[-20,0],[20,0],[20,5],[-20,5]]"), "side wall"},
        BadCase{"SharpTurn", Layout("", "[[0,0],[20,0],[0,1],[-20,-10]]"), "100 degrees"},
        BadCase{"WalkOfOnePoint", Layout(R"("pedestrians": [{"points": [[0, 0]]}])"),
                "pedestrians[0].points: needs 2 to 64 points"},
        BadCase{
            "WaitPastTheWalk",
            Layout(
                R"("pedestrians": [{"points": [[0,0],[2,0]], "waits": [{"node": 2, "time": 1}]}])"),
            "pedestrians[0].waits[0].node: must be from 0 to 1"},
        BadCase{
            "WalkLoopsAndReturns",
            Layout(R"("pedestrians": [{"points": [[0,0],[2,0]], "loop": true, "returns": true}])"),
            "pedestrians[0]: \"loop\" and \"returns\" cannot both be true"},
        BadCase{"WalkStandsStill",
                Layout(R"("pedestrians": [{"points": [[0,0],[2,0]], "speed": 0}])"),
                "pedestrians[0].speed: must be greater than 0"},
        BadCase{"WallAcrossRoad", Layout(R"("walls": {"extra": [{"points": [[0,-25],[0,-15]]}]})"),
                "walls.extra[0]"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(TrackLayout, PlainPointsAndObjectsMixAndDefaultsHold) {
  const TrackLayout t = ParseTrackLayoutText(
      Layout(R"("width": 5, "name": "cuadro")",
             R"([[0,-20],{"at":[20,-20],"freno":60},[20,20],[-20,20],[-20,-20]])"),
      "x/pista.json");
  EXPECT_EQ(t.name, "cuadro");
  ASSERT_EQ(t.points.size(), 5u);
  EXPECT_EQ(t.points[1].freno, 60);
  EXPECT_EQ(t.points[2].freno, 0);
  EXPECT_TRUE(t.sideWalls);
  EXPECT_EQ(ParseTrackLayoutText(Layout(""), "x/otra.json").name, "otra");
}

// Racing-line order: waypoint i is the i-th met after the start line, the last one on it.
TEST(TrackGeometry, WaypointsFollowTheCentreLineAndTheLastIsTheStartLine) {
  const TrackLayout t = ParseTrackLayoutText(Layout(R"("subdivide": 3)"), "pista.json");
  const TrackGeometry g = ComputeTrackGeometry(t);
  ASSERT_EQ(g.waypoints.size(), g.centre.size());
  ASSERT_EQ(g.centre.size(), t.points.size() * 3);
  for (std::size_t i = 0; i < g.waypoints.size(); ++i) {
    EXPECT_EQ(g.waypoints[i].currentWP, static_cast<int>(i));
    const Vec2 next = g.centre[(i + 1) % g.centre.size()].at;
    EXPECT_FLOAT_EQ(g.waypoints[i].at.x, next.x);
    EXPECT_FLOAT_EQ(g.waypoints[i].at.y, next.y);
    EXPECT_FALSE(g.waypoints[i].cambioOrder);
  }
  EXPECT_EQ(g.waypoints.back().at, t.points[0].at);
  // The grid stands behind the line, facing along the road (+x at the start), pole first.
  ASSERT_EQ(g.grid.size(), 6u);
  EXPECT_LT(g.grid[0].at.x, 0);
  EXPECT_GT(g.grid[0].at.x, g.grid[2].at.x);
  EXPECT_NEAR(g.grid[0].angle, 0, 3.0f);  // The smoothed line bends a little before the line.
  // One loop wall each side, on the ground.
  ASSERT_EQ(g.walls.size(), 2u);
  EXPECT_TRUE(g.walls[0].loop);
  EXPECT_EQ(g.walls[0].layer, kCapaSuelo);
}

TEST(TrackGeometry, KerbsOnlyOnTheOutsideOfBends) {
  const TrackGeometry g = ComputeTrackGeometry(ParseTrackLayoutText(Layout(""), "pista.json"));
  ASSERT_FALSE(g.kerbs.empty());
  // Driving counter-clockwise round the square, the outside of every bend is away from the
  // middle.
  for (const Strip& k : g.kerbs) EXPECT_GT(glm::length(k.center), 20.0f) << k.center.x;
}

std::string ShippedLayout(const std::string& name) {
  return std::string(DERRAPE_CONTENT_DIR) + "/tracks/" + name + ".json";
}

TEST(ShippedLayouts, EveryOneMakesADrivableTrack) {
  int count = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(DERRAPE_CONTENT_DIR) + "/tracks")) {
    SCOPED_TRACE(entry.path().string());
    const TrackLayout t = ReadTrackLayout(entry.path().string());
    const TrackGeometry g = ComputeTrackGeometry(t);
    ++count;
    for (std::size_t i = 0; i < g.waypoints.size(); ++i) {
      ASSERT_EQ(g.waypoints[i].currentWP, static_cast<int>(i));
      // Neighbouring waypoints close enough that a car cannot slip between them.
      const Vec2 next = g.waypoints[(i + 1) % g.waypoints.size()].at;
      EXPECT_LT(glm::length(next - g.waypoints[i].at), 8.0f) << i;
    }
  }
  EXPECT_GE(count, 8);
}

// On the figure of eight, the layer goes to the deck one point before it and back to the
// ground one point after it, and the triggers in between are on the deck's layer.
TEST(ShippedLayouts, FigureOfEightChangesLayerOnAndOffTheDeck) {
  const TrackGeometry g = ComputeTrackGeometry(ReadTrackLayout(ShippedLayout("ocho")));
  std::vector<const WaypointPlace*> changes;
  for (const WaypointPlace& w : g.waypoints) {
    if (w.cambioOrder) changes.push_back(&w);
  }
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0]->layer, kCapaPuente);
  EXPECT_EQ(changes[0]->triggerLayer, kCapaSuelo);
  EXPECT_EQ(changes[1]->layer, kCapaSuelo);
  EXPECT_EQ(changes[1]->triggerLayer, kCapaPuente);
  for (int i = changes[0]->currentWP + 1; i <= changes[1]->currentWP; ++i)
    EXPECT_EQ(g.waypoints[std::size_t(i)].triggerLayer, kCapaPuente) << i;
  EXPECT_FALSE(g.deck.empty());
  int deckWalls = 0;
  for (const WallLine& w : g.walls) deckWalls += w.layer == kCapaPuente;
  EXPECT_EQ(deckWalls, 2);
}

TEST(ShippedLayouts, JumpTrackHasOneJumpingWaypoint) {
  const TrackGeometry g = ComputeTrackGeometry(ReadTrackLayout(ShippedLayout("salto")));
  int jumps = 0;
  for (const WaypointPlace& w : g.waypoints) jumps += w.salto;
  EXPECT_EQ(jumps, 1);
}

}  // namespace
