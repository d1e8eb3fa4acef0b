// How the shipped tracks are drawn: a bridge deck covers the road below from wall to wall with
// no barrier drawn over that road, an opponent rammed against a deck's rail stays on the deck,
// and the road's pieces follow its bends finely and carry one tarmac pattern from piece to
// piece.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../GameWorld.h"
#include "../LevelRun.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "game/level/LevelScene.h"
#include "game/level/TrackBuilder.h"
#include "game/level/TrackGeometry.h"
#include "game/level/TrackLayout.h"
#include "game/opponents/CocheAI4.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

constexpr float kDeg = 57.2957795f;

const TrackData& Track(const std::string& name) {
  return LevelContentForTests()->tracks.find(name)->second;
}

// The tracks with a bridge.
const char* const kWithBridges[] = {"ocho", "puentes"};

Vec2 Dir(float degrees) { return Vec2(std::cos(degrees / kDeg), std::sin(degrees / kDeg)); }

// p in a strip's own axes: along and across from its centre.
Vec2 InStrip(const Strip& s, Vec2 p) {
  const Vec2 along = Dir(s.angle);
  const Vec2 across(-along.y, along.x);
  return Vec2(glm::dot(p - s.center, along), glm::dot(p - s.center, across));
}

// How far p is inside the deck, across: the most of any deck piece that holds it along.
float InsideDeck(const TrackGeometry& g, Vec2 p) {
  float best = -1e9f;
  for (const Strip& s : g.deck) {
    const Vec2 q = InStrip(s, p);
    if (std::fabs(q.x) <= 0.5f * s.size.x) best = std::max(best, 0.5f * s.size.y - std::fabs(q.y));
  }
  return best;
}

float DistanceToGroundRoad(const TrackGeometry& g, Vec2 p) {
  float best = 1e9f;
  const std::size_t m = g.centre.size();
  for (std::size_t s = 0; s < m; ++s) {
    const CentrePoint& a = g.centre[s];
    const CentrePoint& b = g.centre[(s + 1) % m];
    if (a.deck || b.deck) continue;
    best = std::min(best, DistanceToSegment(p, a.at, b.at));
  }
  return best;
}

TEST(TrackDrawing, ABridgeDeckReachesPastItsWallsAllAlongIt) {
  for (const char* name : kWithBridges) {
    SCOPED_TRACE(name);
    const TrackGeometry& g = Track(name).geometry;
    int checked = 0;
    for (const WallLine& w : g.walls) {
      if (w.layer != kCapaPuente) continue;
      // The ends stand beside the approach roads; every point between is over the deck.
      for (std::size_t i = 1; i + 1 < w.points.size(); ++i) {
        ++checked;
        // The rail's picture, not the road below, lies under the wall and a car against it.
        EXPECT_GT(InsideDeck(g, w.points[i]), 0.2f) << "wall point " << i;
      }
    }
    EXPECT_GT(checked, 10);
  }
}

// The barriers along a deck's walls are drawn on the deck's layer, over the cars below it:
// none may stand over the road that passes under the bridge.
TEST(TrackDrawing, NoBarrierIsDrawnOverTheRoadUnderABridge) {
  for (const char* name : kWithBridges) {
    SCOPED_TRACE(name);
    const TrackData& track = Track(name);
    const Json circuito = TrackObject(track.layout, track.geometry);
    int deckBarriers = 0;
    for (const Json& group : circuito["children"]) {
      if (group.value("name", "") != "Muros") continue;
      for (const Json& wall : group["children"]) {
        if (wall.value("layer", "") != kCapaPuente) continue;
        for (const Json& piece : wall["children"]) {
          ++deckBarriers;
          const Vec2 at(piece["position"][0].get<float>(), piece["position"][1].get<float>());
          EXPECT_GT(DistanceToGroundRoad(track.geometry, at), 0.5f * track.layout.width + 0.3f)
              << piece.value("name", "") << " at " << at.x << ", " << at.y;
        }
      }
    }
    // The barriers at the bridge's ends are still there.
    EXPECT_GT(deckBarriers, 0);
  }
}

struct Ram {
  const char* name;
  float side;   // +1 towards the deck's left wall.
  float speed;  // Of the player's car, units per second across the deck.
};

void PrintTo(const Ram& r, std::ostream* os) { *os << r.name; }

class RammedOnTheDeck : public ::testing::TestWithParam<Ram> {};

// The player's car drives into an opponent on the figure of eight's bridge, right over the
// crossing, and pins it against the deck's wall: the opponent stays on the deck's layer, and
// the deck's picture lies under the whole of it all the while, so it is never drawn over the
// road below.
TEST_P(RammedOnTheDeck, TheOpponentStaysOnTheDeck) {
  const Ram& ram = GetParam();
  const TrackGeometry& g = Track("ocho").geometry;
  std::size_t first = 0, last = 0;
  for (std::size_t s = 0; s < g.centre.size(); ++s) {
    if (g.centre[s].deck) {
      if (!first) first = s;
      last = s;
    }
  }
  const CentrePoint& over = g.centre[(first + last) / 2];
  GameWorld gw;
  RegisterLevelScenes(gw.world(), LevelContentForTests());
  gw.world().LoadSceneNow("Pista7");
  gw.Run(2);  // The countdown holds the opponent's own driving.
  Object* car = gw.world().Find("Enemigo1");
  Object* me = gw.world().Find("Coche");
  ASSERT_TRUE(car && me);
  car->Get<CocheAI4>()->CambiaLayer(kCapaPuente);
  me->SetLayer(kCapaPuente);
  const float along = std::atan2(over.dir.y, over.dir.x) * kDeg;
  car->GetTransform().SetPosition(Vec3(over.at + over.left * (ram.side * 1.5f), 0));
  car->GetTransform().SetRotation(RotationZ(along - 90));
  me->GetTransform().SetPosition(Vec3(over.at - over.left * (ram.side * 0.5f), 0));
  me->GetTransform().SetRotation(RotationZ(along + (ram.side > 0 ? 0 : 180)));
  const Vec2 half(0.23f, 0.48f);  // The car's collider.
  float widest = 0;
  for (int frame = 0; frame < 90; ++frame) {
    me->Get<Body>()->SetVelocity(over.left * (ram.side * ram.speed));
    gw.Run(1);
    const Transform& t = car->GetTransform();
    widest = std::max(widest, std::fabs(glm::dot(Vec2(t.Position()) - over.at, over.left)));
    for (const Vec2& corner : {half, Vec2(-half.x, half.y), -half, Vec2(half.x, -half.y)}) {
      const Vec2 p(t.TransformPoint(Vec3(corner, 0)));
      ASSERT_GT(InsideDeck(g, p), 0.0f)
          << "frame " << frame << ", corner at " << p.x << ", " << p.y;
    }
  }
  EXPECT_EQ(gw.world().Layers().Name(car->Layer()), kCapaPuente);
  EXPECT_GT(widest, 2.0f);  // It was pushed right across, against the wall.
}

INSTANTIATE_TEST_SUITE_P(Rams, RammedOnTheDeck,
                         ::testing::Values(Ram{"LeftSlowly", 1, 8}, Ram{"LeftHard", 1, 30},
                                           Ram{"RightSlowly", -1, 8}, Ram{"RightHard", -1, 30}),
                         [](const auto& c) { return std::string(c.param.name); });

// The layouts whose bends a new player saw drawn as polygons.
const char* const kBendy[] = {"ele", "rapida", "revirada", "horquilla"};

TEST(TrackDrawing, TheRoadTurnsOnlyALittleFromPieceToPiece) {
  for (const char* name : kBendy) {
    SCOPED_TRACE(name);
    const std::vector<Strip>& tarmac = Track(name).geometry.tarmac;
    ASSERT_GT(tarmac.size(), 2u);
    float most = 0;
    for (std::size_t i = 0; i + 1 < tarmac.size(); ++i) {
      float turn = std::fabs(tarmac[i + 1].angle - tarmac[i].angle);
      if (turn > 180) turn = 360 - turn;
      most = std::max(most, turn);
    }
    EXPECT_LE(most, kGiroPorPieza + 1.0f);
  }
}

// Each tarmac piece's pattern starts where the one before it has got to, so no seam shows where
// they overlap.
TEST(TrackDrawing, TarmacPiecesCarryOnePattern) {
  for (const char* name : kBendy) {
    SCOPED_TRACE(name);
    const TrackData& track = Track(name);
    const Json circuito = TrackObject(track.layout, track.geometry);
    std::vector<std::pair<Strip, float>> pieces;  // The piece and its pattern's start.
    for (const Json& group : circuito["children"]) {
      if (group.value("name", "") != "Asfalto") continue;
      for (const Json& piece : group["children"]) {
        const Json& sprite = piece["components"][0];
        Strip s;
        s.center = Vec2(piece["position"][0].get<float>(), piece["position"][1].get<float>());
        s.angle = piece["rotation"].get<float>();
        s.size = Vec2(sprite["size"][0].get<float>(), sprite["size"][1].get<float>());
        const float start =
            sprite.contains("tileOffset") ? sprite["tileOffset"][0].get<float>() : 0;
        ASSERT_FLOAT_EQ(sprite["tile"][0].get<float>(), 2.56f);
        pieces.emplace_back(s, start);
      }
    }
    ASSERT_GT(pieces.size(), 10u);
    int seams = 0;
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
      const auto& [a, aStart] = pieces[i];
      const auto& [b, bStart] = pieces[i + 1];
      const Vec2 aBack = a.center - Dir(a.angle) * (0.5f * a.size.x);
      const Vec2 bBack = b.center - Dir(b.angle) * (0.5f * b.size.x);
      // a's pattern at b's back end, against b's own start, modulo one repetition.
      float gap = std::fmod(aStart + glm::dot(bBack - aBack, Dir(a.angle)) - bStart, 2.56f);
      if (gap < 0) gap += 2.56f;
      seams += std::min(gap, 2.56f - gap) > 0.03f;
    }
    EXPECT_EQ(seams, 0);
  }
}

}  // namespace
