// Each player's touch layout of the split-screen race and battle on a phone: the zones at their
// exact borders, and in the real loop the touches feeding only their own player's names.
#include <gtest/gtest.h>

#include <vector>

#include "../GameWorld.h"
#include "DueloScene.h"
#include "engine/input/Input.h"
#include "game/twoplayer/MandosTactilesDuelo.h"

namespace derrape::testing {
namespace {

// A 1281 x 721 screen: the half is 640 (not 640.5), its quarter 160, the thirds 240 and 480,
// the top eighth starts 90 from the top (721 - 631). Window pixels, from the top left.
TEST(ZonaToqueDuelo, EachZoneEndsExactlyAtItsBorder) {
  constexpr int W = 1281;
  constexpr int H = 721;
  struct Caso {
    int jugador;
    Vec2 toque;
    ZonaDuelo zona;
  };
  auto y = [](float desdeAbajo) { return static_cast<float>(H) - desdeAbajo; };
  const std::vector<Caso> casos = {
      // Player 1's half: x < 640; the middle line is no one's.
      {1, {80, y(300)}, ZonaDuelo::kIzquierda},
      {1, {160, y(300)}, ZonaDuelo::kNada},
      {1, {160.5f, y(300)}, ZonaDuelo::kDerecha},
      {1, {320, y(300)}, ZonaDuelo::kNada},
      {1, {400, y(100)}, ZonaDuelo::kAcelerar},
      {1, {400, y(240)}, ZonaDuelo::kNada},
      {1, {400, y(241)}, ZonaDuelo::kFrenar},
      {1, {400, y(480)}, ZonaDuelo::kNada},
      {1, {400, y(500)}, ZonaDuelo::kTurbo},
      {1, {400, y(631)}, ZonaDuelo::kNada},
      {1, {400, y(632)}, ZonaDuelo::kPausa},
      {1, {639.5f, y(100)}, ZonaDuelo::kAcelerar},
      {1, {640, y(100)}, ZonaDuelo::kNada},
      {1, {640.5f, y(100)}, ZonaDuelo::kNada},
      // Player 2's half mirrors it: the outer strip turns right, no pause at the top.
      {2, {640, y(100)}, ZonaDuelo::kNada},
      {2, {641, y(100)}, ZonaDuelo::kNada},  // 640 from the right edge: on the half's border.
      {2, {642, y(100)}, ZonaDuelo::kAcelerar},
      {2, {1200, y(300)}, ZonaDuelo::kDerecha},
      {2, {1121, y(300)}, ZonaDuelo::kNada},
      {2, {1000, y(300)}, ZonaDuelo::kIzquierda},
      {2, {900, y(300)}, ZonaDuelo::kFrenar},
      {2, {900, y(632)}, ZonaDuelo::kNada},
      {2, {400, y(100)}, ZonaDuelo::kNada},
      {1, {1000, y(100)}, ZonaDuelo::kNada},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(ZonaToqueDuelo(c.jugador, c.toque, W, H), c.zona)
        << "player " << c.jugador << " at (" << c.toque.x << ", " << c.toque.y << ")";
  }
}

struct TouchRig {
  explicit TouchRig(GameWorld& g, PlatformKind platform) : g(g) {
    g.input().SetPlatform(platform);
    g.Build(R"({"objects": [
      {"name": "Mandos1", "components": [{"type": "MandosTactilesDuelo", "jugador": 1}],
       "children": [{"name": "Zona"}]},
      {"name": "Mandos2", "components": [{"type": "MandosTactilesDuelo", "jugador": 2}]}]})");
    g.Run(1);
  }
  GameWorld& g;
};

TEST(MandosTactilesDuelo, ATouchFeedsOnlyItsOwnPlayersNamesAndLiftingItLetsGo) {
  GameWorld g;
  TouchRig rig(g, PlatformKind::kAndroid);
  EXPECT_TRUE(g.world().Find("Mandos1/Zona")->ActiveSelf());
  // 1280 x 720: player 2 steers right at its outer edge and brakes by the middle.
  g.input().Touch(1, TouchPhase::kBegan, {1250, 300});
  g.input().Touch(2, TouchPhase::kBegan, {700, 360});
  g.Run(2);
  Input& in = g.input();
  EXPECT_FLOAT_EQ(in.Axis("Horizontal P2"), 1);
  EXPECT_TRUE(in.Button("Brake/Reverse P2"));
  EXPECT_FLOAT_EQ(in.Axis("Brake/Reverse P2"), 1);  // The auto-throttle lets go, as for the key.
  EXPECT_FLOAT_EQ(in.Axis("Horizontal"), 0);
  EXPECT_FALSE(in.Button("Brake/Reverse"));
  // Player 1 accelerates; a touch on the middle line is no one's.
  g.input().Touch(3, TouchPhase::kBegan, {500, 700});
  g.input().Touch(4, TouchPhase::kBegan, {640, 700});
  g.Run(2);
  EXPECT_TRUE(in.Button("Accelerate"));
  EXPECT_FALSE(in.Button("Accelerate P2"));
  // Lifting the fingers lets go of everything they held.
  for (int id : {1, 2, 3, 4}) g.input().Touch(id, TouchPhase::kEnded, {0, 0});
  g.Run(2);
  EXPECT_FLOAT_EQ(in.Axis("Horizontal P2"), 0);
  EXPECT_FALSE(in.Button("Brake/Reverse P2"));
  EXPECT_FALSE(in.Button("Accelerate"));
}

TEST(MandosTactilesDuelo, Player1sTopStripPausesARunningRaceWhenLifted) {
  GameWorld g;
  g.input().SetPlatform(PlatformKind::kAndroid);
  DueloRig rig(g);
  g.Build(R"({"objects": [
    {"name": "Mandos1", "components": [{"type": "MandosTactilesDuelo", "jugador": 1}]}]})");
  rig.Start();
  g.input().Touch(1, TouchPhase::kBegan, {300, 20});
  g.Run(3);
  EXPECT_FALSE(rig.estado->pause);  // Held: nothing yet.
  g.input().Touch(1, TouchPhase::kEnded, {300, 20});
  g.Run(3);
  EXPECT_TRUE(rig.estado->pause);
}

TEST(MandosTactilesDuelo, OnTheDesktopTouchesDoNothingAndThePicturesStayHidden) {
  GameWorld g;
  TouchRig rig(g, PlatformKind::kDesktop);
  EXPECT_FALSE(g.world().Find("Mandos1/Zona")->ActiveSelf());
  g.input().Touch(1, TouchPhase::kBegan, {80, 300});
  g.Run(2);
  EXPECT_FLOAT_EQ(g.input().Axis("Horizontal"), 0);
}

}  // namespace
}  // namespace derrape::testing
