// The car's collision entry points and the drift challenge's win, through the real loop.
#include <gtest/gtest.h>

#include "../RaceScene.h"
#include "engine/audio/Sound.h"
#include "engine/render/Sprite.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

// Mensaje1 gets a distinctive text here so that the win test can recognise it when it turns up in
// the state's mensaje1.
RaceSceneOptions Drift(bool derrapar) {
  RaceSceneOptions o;
  o.coche = std::string(R"("Mensaje1": "DRIFT KING", "Mensaje2": "Level 2", "derrapar": )") +
            (derrapar ? "true" : "false") + ",";
  return o;
}

}  // namespace

TEST(Choque, EveryHitStartsTheCrashSoundEvenWhileItPlays) {
  GameWorld g;
  RaceRig rig(g);
  Sound& crash = *rig.coche->GetAll<Sound>()[7];
  rig.car->Choque();
  // A frame runs so that the sound is under way; a Choque that skipped a playing sound would leave
  // the count at 1.
  g.Run(1);
  ASSERT_TRUE(crash.IsPlaying());
  rig.car->Choque();
  EXPECT_EQ(crash.PlayCount(), 2);
}

TEST(Choque, SoundOffKeepsItQuiet) {
  GameWorld g;
  RaceSceneOptions o;
  o.sonido = false;
  RaceRig rig(g, o);
  rig.car->Choque();
  // The play count shows that the sound was never started, which a check of IsPlaying alone could
  // not.
  EXPECT_EQ(rig.coche->GetAll<Sound>()[7]->PlayCount(), 0);
}

TEST(ColisionEnDerrape, FailsTheDriftAndTurnsTheCarRedOnlyInADriftChallenge) {
  for (bool derrapar : {false, true}) {
    GameWorld g;
    RaceRig rig(g, Drift(derrapar));
    const Sprite& sprite = *rig.coche->Get<Sprite>();
    rig.car->ColisionEnDerrape();
    // The flag is set in both modes and only the colour depends on derrapar. At the verdict this
    // flag turns a drift into a fail.
    EXPECT_TRUE(rig.car->colisionDerrapando) << derrapar;
    EXPECT_EQ(sprite.color, (derrapar ? Color{1, 0, 0, 1} : kWhite)) << derrapar;
  }
}

TEST(SuperadaDerrape, WinsOnlyWithAFullBarAndCapsThePoints) {
  struct Case {
    const char* name;
    bool derrapar;
    float puntos;
    float after;
    bool won;
  };
  // The threshold includes 100 itself, and the cap applies only in a drift challenge: 130 becomes
  // 100 there but stays 130 outside one.
  const Case cases[] = {
      {"short of the bar", true, 99.5f, 99.5f, false},
      {"exactly full", true, 100, 100, true},
      {"over the bar", true, 130, 100, true},
      {"not a drift challenge", false, 130, 130, false},
  };
  for (const Case& c : cases) {
    GameWorld g;
    RaceRig rig(g, Drift(c.derrapar));
    rig.car->puntosDrift = c.puntos;
    rig.car->superadaDerrape();
    EXPECT_FLOAT_EQ(rig.car->puntosDrift, c.after) << c.name;
    EXPECT_EQ(rig.fade->fadeOut, c.won) << c.name;
    // Both arrays count from zero: entry 1 is the level being raced and entry 2 the next one,
    // which a win unlocks.
    EXPECT_EQ(rig.estado->completados[1], c.won) << c.name;
    EXPECT_EQ(rig.estado->bloqueados[2], !c.won) << c.name;
    EXPECT_EQ(rig.Stored("Nivel1"), c.won ? 1 : 0) << c.name;
    if (c.won) {
      EXPECT_EQ(rig.estado->mensaje1, "DRIFT KING");
      EXPECT_EQ(rig.estado->escena2, "Menu");
      EXPECT_EQ(rig.fade->escenaSalida, "Inicio");
      EXPECT_FLOAT_EQ(rig.fade->velocidadFade, 2);
    }
  }
}

TEST(SuperadaDerrape, ASecondCallDuringTheFadeOnlyCapsThePointsAgain) {
  GameWorld g;
  RaceRig rig(g, Drift(true));
  rig.car->puntosDrift = 120;
  rig.car->superadaDerrape();
  ASSERT_TRUE(rig.fade->fadeOut);
  // This text is a marker: a second win would overwrite it with DRIFT KING, while the 140 points
  // show that the cap still runs.
  rig.estado->mensaje1 = "changed since";
  rig.car->puntosDrift = 140;
  rig.car->superadaDerrape();
  EXPECT_FLOAT_EQ(rig.car->puntosDrift, 100);
  EXPECT_EQ(rig.estado->mensaje1, "changed since");
  EXPECT_EQ(g.CountLogged("Completado drfit"), 1);
}
