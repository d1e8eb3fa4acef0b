// The turbo flame's flicker, the brake light's place for the chosen car and the clapping
// spectators, through the real loop.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "../CarScene.h"
#include "../GameWorld.h"
#include "engine/render/Sprite.h"
#include "game/state/EstadoJuego.h"
#include "game/track/Aplaude.h"
#include "game/track/LlamaTurbo.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

// Frames of 1/64 s: 1.5625 hundredths each, exact in binary.
constexpr float kFrame64 = 1.0f / 64;

float AngleZ(const Object& o) {
  const Vec3 r = o.GetTransform().Right();
  return std::atan2(r.y, r.x) * 57.29578f;
}

}  // namespace

// Red on odd hundredths, white on even ones, with the sprite found on the flame or above it;
// the pause does not stop it.
TEST(LlamaTurbo, IsRedOnOddAndWhiteOnEvenHundredthsWhilePausedToo) {
  struct Case {
    const char* name;
    const char* flame;  // The flame object, under "Coche" (which carries a sprite).
  };
  const Case cases[] = {
      {"sprite on the flame",
       R"({"name": "Llama", "components": [{"type": "Sprite"}, {"type": "LlamaTurbo"}]})"},
      {"sprite on the parent", R"({"name": "Llama", "components": [{"type": "LlamaTurbo"}]})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameWorld g;
    g.Build(std::string(R"({"objects": [
      {"name": "EstadoJuego", "components": [{"type": "EstadoJuego", "pause": true}]},
      {"name": "Coche", "components": [{"type": "Sprite"}], "children": [)") +
            c.flame + "]}]}");
    Object* llama = g.world().Find("Coche/Llama");
    const Sprite* sprite = llama->GetInParent<Sprite>();
    // Hundredths after each frame: 1.56, 3.13, 4.69, 6.25, 7.81, 9.38, 10.94, 12.5.
    const bool odd[] = {true, true, false, false, true, true, false, false};
    for (std::size_t f = 0; f < std::size(odd); ++f) {
      g.Run(1, kFrame64);
      EXPECT_EQ(sprite->color, odd[f] ? LlamaTurbo::kRojo : LlamaTurbo::kBlanco) << "frame " << f;
    }
    EXPECT_EQ(llama->Get<LlamaTurbo>()->spr, sprite);
  }
}

// The car template's brake light (child 2) goes where the game state's table puts it for the
// chosen car; a car beyond the table leaves it where the template has it, and says so.
TEST(PosFreno, PlacesTheCarsBrakeLightFromTheTableOfTheChosenCar) {
  struct Case {
    int coche;
    Vec3 expected;
  };
  for (const Case& c :
       {Case{0, {0.1f, -0.3f, 0}}, Case{1, {-0.05f, 0.2f, 0}}, Case{2, {0, 0, 0}}}) {
    SCOPED_TRACE(c.coche);
    GameWorld g;
    CarSceneOptions o;
    o.estado = R"("arrayPosFrenoX": [0.1, -0.05], "arrayPosFrenoY": [-0.3, 0.2],
                     "cocheSeleccionado": )" +
               std::to_string(c.coche);
    CarRig rig(g, o);
    const Vec3 at = rig.coche->Child(2)->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(at.x, c.expected.x);
    EXPECT_FLOAT_EQ(at.y, c.expected.y);
    EXPECT_FLOAT_EQ(at.z, 0);
    EXPECT_EQ(g.Logged("PosFreno"), c.coche == 2);
  }
}

namespace {

struct Grada {
  // A spectator at the origin turned 30 degrees in the scene, and a car "Coche" at (3, 0).
  explicit Grada(bool seguirMirada, bool mirar = true) {
    g.Build(std::string(R"({"objects": [
      {"name": "Coche", "position": [3, 0]},
      {"name": "Espectador", "rotation": 30, "components": [
        {"type": "Sprite", "picture": "espectador_1"},
        {"type": "Aplaude", "spr1": "espectador_1", "spr2": "espectador_2", "delay": 0.5,
         "Mirar": )") +
            (mirar ? "\"Coche\"" : "null") + R"(, "seguirMirada": )" +
            (seguirMirada ? "true" : "false") + "}]}]}");
    espectador = g.world().Find("Espectador");
    sprite = espectador->Get<Sprite>();
  }
  const Picture* Pose() const { return sprite->picture; }

  GameWorld g;
  Object* espectador = nullptr;
  Sprite* sprite = nullptr;
};

}  // namespace

TEST(Aplaude, FirstChangesAfterOneSecondThenEveryDelay) {
  Grada grada(false);
  const Picture* uno = grada.g.world().GetResources().FindPicture("espectador_1");
  const Picture* dos = grada.g.world().GetResources().FindPicture("espectador_2");
  std::vector<int> changes;
  const Picture* before = grada.Pose();
  for (int frame = 1; frame <= 26; ++frame) {  // Eighths of a second: 3.25 s.
    grada.g.Run(1, 0.125f);
    if (grada.Pose() != before) changes.push_back(frame);
    before = grada.Pose();
    EXPECT_TRUE(before == uno || before == dos);
  }
  EXPECT_EQ(changes, (std::vector<int>{8, 12, 16, 20, 24}));
}

TEST(Aplaude, TurnsToWatchItsCarButNotInTheFrameItChangesPicture) {
  Grada grada(true);
  grada.g.Run(1, 0.125f);
  EXPECT_NEAR(AngleZ(*grada.espectador), -90, 1e-3) << "local +y towards the car at (3, 0)";
  grada.g.Run(6, 0.125f);  // 0.875 s: the picture changes on the next frame.
  Object* coche = grada.g.world().Find("Coche");
  coche->GetTransform().SetPosition(Vec3(-2, 2, 0));
  const Picture* before = grada.Pose();
  grada.g.Run(1, 0.125f);
  ASSERT_NE(grada.Pose(), before);
  EXPECT_NEAR(AngleZ(*grada.espectador), -90, 1e-3) << "no turn while changing picture";
  grada.g.Run(1, 0.125f);
  EXPECT_NEAR(AngleZ(*grada.espectador), 45, 1e-3);
}

TEST(Aplaude, KeepsTheSceneRotationWithoutSeguirMiradaOrWithNothingToWatch) {
  struct Case {
    const char* name;
    bool seguirMirada;
    bool mirar;
  };
  for (const Case c : {Case{"seguirMirada off", false, true}, Case{"Mirar unset", true, false}}) {
    SCOPED_TRACE(c.name);
    Grada grada(c.seguirMirada, c.mirar);
    grada.g.Run(20, 0.125f);  // Through several picture changes.
    EXPECT_NEAR(AngleZ(*grada.espectador), 30, 1e-3);
  }
}

// A stand's spectator takes, bit for bit, the world turn that faces its car, whether the stand
// is turned or not, for cars straight along an axis from it (zero components) and off them.
TEST(Aplaude, UnderAStandTakesTheSameTurnAsTheWorldTurnTowardsTheCar) {
  struct Case {
    float gradaGiro;  // The stand's own rotation, degrees.
    Vec3 coche;
  };
  const Case cases[] = {
      {0, {3, 0, 0}},         {0, {-3, 0, 0}},    {0, {0, 3, 0}},          {0, {0, -3, 0}},
      {0, {2.5f, -1.75f, 0}}, {0, {-0.3f, 7, 0}}, {0, {1, 1, 0}},          {0, {0, 0, 0}},
      {30, {3, 0, 0}},        {30, {0, -3, 0}},   {30, {-1.5f, 2.25f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stand at " + std::to_string(c.gradaGiro) + ", car at " +
                 std::to_string(c.coche.x) + ", " + std::to_string(c.coche.y));
    GameWorld g;
    g.Build(R"({"objects": [
      {"name": "Coche", "position": [9, 9]},
      {"name": "Grada", "position": [1, 2], "rotation": )" +
            std::to_string(c.gradaGiro) + R"(, "children": [
        {"name": "Espectador", "position": [0.5, 0], "components": [
          {"type": "Sprite", "picture": "espectador_1"},
          {"type": "Aplaude", "spr1": "espectador_1", "spr2": "espectador_2", "timer": 100,
           "Mirar": "Coche", "seguirMirada": true}]}]}]})");
    g.Run(1, 0.125f);
    Object* coche = g.world().Find("Coche");
    Object* espectador = g.world().Find("Espectador");
    Transform& t = espectador->GetTransform();
    coche->GetTransform().SetPosition(t.Position() + c.coche);
    g.Run(1, 0.125f);
    const Quat turned = t.LocalRotation();
    const Vec3 d = coche->GetTransform().Position() - t.Position();
    t.SetRotation(RotationZUpTo(Vec2(d.x, d.y)));
    const Quat expected = t.LocalRotation();
    EXPECT_EQ(std::memcmp(&turned, &expected, sizeof turned), 0)
        << turned.w << " " << turned.x << " " << turned.y << " " << turned.z << " against "
        << expected.w << " " << expected.x << " " << expected.y << " " << expected.z;
  }
}
