// The drift-challenge bar through the real loop: a quarter point a frame towards the car's
// drift points at any frame time, the label's rounding, the call that wins a drift challenge,
// and the bar in the level scenes of drift levels.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../engine/SceneFixture.h"
#include "../LevelRun.h"
#include "../RaceScene.h"
#include "engine/ui/UiImage.h"
#include "game/hud/barraDerrape.h"
#include "game/level/LevelScene.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

// The race rig with a drift bar on its HUD that follows the car.
struct DriftRig {
  explicit DriftRig(bool derrapar) : rig(g, Options(derrapar)) {
    Object& o = g.world().CreateObject("BarraDerrape", g.world().Find("Interfaz"));
    imagen = &o.Add<UiImage>();
    etiqueta = &g.world().CreateObject("PuntosDerrape", g.world().Find("Interfaz")).Add<UiText>();
    bar = &o.Add<barraDerrape>();
    bar->player = rig.coche;
    bar->pointsLeft = etiqueta;
  }
  static RaceSceneOptions Options(bool derrapar) {
    RaceSceneOptions o;
    o.coche = std::string(R"("Mensaje1": "DRIFT KING", "derrapar": )") +
              (derrapar ? "true" : "false") + ",";
    return o;
  }
  GameWorld g;
  RaceRig rig;
  UiImage* imagen = nullptr;
  UiText* etiqueta = nullptr;
  barraDerrape* bar = nullptr;
};

}  // namespace

TEST(BarraDerrape, EveryFieldRoundTrips) {
  GameWorld g;
  ExpectFieldsRoundTrip(g.world(), "barraDerrape");
}

TEST(BarraDerrape, ClimbsAQuarterPointAFrameWhateverTheFrameTime) {
  // Points jump from 0 to 100; the label rounds halves to the even neighbour.
  struct Mark {
    int frames;  // Since the jump.
    float shown;
    const char* label;
  };
  const Mark marks[] = {{1, 0.25f, "0/100"},   {2, 0.5f, "0/100"},      {3, 0.75f, "1/100"},
                        {6, 1.5f, "2/100"},    {10, 2.5f, "2/100"},     {14, 3.5f, "4/100"},
                        {200, 50, "50/100"},   {398, 99.5f, "100/100"}, {399, 99.75f, "100/100"},
                        {400, 100, "100/100"}, {450, 100, "100/100"}};
  for (float dt : {0.02f, 1.0f / 60, 0.1f}) {
    SCOPED_TRACE(dt);
    DriftRig r(false);
    r.rig.car->puntosDrift = 100;
    int run = 0;
    for (const Mark& m : marks) {
      r.g.Run(m.frames - run, dt);
      run = m.frames;
      EXPECT_FLOAT_EQ(r.bar->contadorDerrape2, m.shown) << m.frames;
      EXPECT_FLOAT_EQ(r.bar->contadorDerrape, 100) << m.frames;
      EXPECT_EQ(r.etiqueta->text, m.label) << m.frames;
      EXPECT_FLOAT_EQ(r.imagen->size.x, m.shown * 5) << m.frames;
      EXPECT_FLOAT_EQ(r.imagen->size.y, 10) << m.frames;
    }
  }
}

TEST(BarraDerrape, StopsAtTheFirstStepThatReachesThePoints) {
  DriftRig r(false);
  r.g.Run(1);  // No points yet: nothing to climb to.
  EXPECT_EQ(r.etiqueta->text, "0/100");
  EXPECT_FLOAT_EQ(r.bar->contadorDerrape2, 0);
  r.rig.car->puntosDrift = 1.1f;
  r.g.Run(20);
  EXPECT_FLOAT_EQ(r.bar->contadorDerrape2, 1.25f);  // 1.0 was still short of 1.1.
  EXPECT_FLOAT_EQ(r.bar->left, 1.25f);
  // Points that drop leave the bar where it is.
  r.rig.car->puntosDrift = 0.5f;
  r.g.Run(5);
  EXPECT_FLOAT_EQ(r.bar->contadorDerrape2, 1.25f);
}

TEST(BarraDerrape, AFullBarWinsTheDriftChallengeOnItsFourHundredthFrame) {
  DriftRig r(true);
  r.rig.car->puntosDrift = 130;
  r.g.Run(399);
  EXPECT_FALSE(r.rig.fade->fadeOut);
  EXPECT_FLOAT_EQ(r.rig.car->puntosDrift, 130);
  r.g.Run(1);
  EXPECT_TRUE(r.rig.fade->fadeOut);
  EXPECT_FLOAT_EQ(r.rig.car->puntosDrift, 100);  // Capped by the car.
  EXPECT_TRUE(r.rig.estado->completados[1]);
  EXPECT_EQ(r.rig.estado->mensaje1, "DRIFT KING");
  EXPECT_EQ(r.rig.fade->escenaSalida, "Inicio");
  // It keeps asking every frame; the car wins only once.
  r.g.Run(10);
  EXPECT_EQ(r.g.CountLogged("Completado drfit"), 1);
}

TEST(BarraDerrape, TheLabelRoundsAHalfToTheEvenNumber) {
  struct Case {
    float puntos;
    const char* label;
  };
  for (const Case& c : {Case{0, "0/100"}, Case{0.5f, "0/100"}, Case{1.5f, "2/100"},
                        Case{2.5f, "2/100"}, Case{2.75f, "3/100"}, Case{97.5f, "98/100"},
                        Case{98.5f, "98/100"}, Case{99.5f, "100/100"}, Case{100, "100/100"}}) {
    EXPECT_EQ(barraDerrape::Etiqueta(c.puntos), c.label) << c.puntos;
  }
}

TEST(BarraDerrape, WithoutACarItSaysSoOnceAndNeverWins) {
  DriftRig r(true);
  r.bar->player = nullptr;
  r.bar->contadorDerrape = 100;  // Left from the scene; nothing copies the car's points.
  r.rig.car->puntosDrift = 100;
  r.g.Run(450);
  EXPECT_FLOAT_EQ(r.bar->contadorDerrape2, 100);
  EXPECT_EQ(r.etiqueta->text, "100/100");
  EXPECT_FALSE(r.rig.fade->fadeOut);
  EXPECT_EQ(r.g.CountLogged("has no Car2DController"), 1);
}

// A drift level's HUD carries the bar at "0/100"; reaching 100 drift points wins the level
// through the bar, 400 frames later, and the race goes on to the message scene.
TEST(BarraDerrape, WinsADriftLevelThroughItsHud) {
  GameWorld g;
  RegisterLevelScenes(g.world(), LevelContentForTests());
  g.world().LoadSceneNow("Pista7");
  g.Run(1);
  Object* barra = g.world().Find("Interfaz/BarraDerrape");
  ASSERT_NE(barra, nullptr);
  ASSERT_NE(barra->Get<barraDerrape>(), nullptr);
  ASSERT_NE(g.world().Find("Interfaz/FondoDerrape"), nullptr);
  UiText* etiqueta = g.world().Find("Interfaz/PuntosDerrape")->Get<UiText>();
  EXPECT_EQ(etiqueta->text, "0/100");
  auto* car = g.world().Find("Coche")->Get<Car2DController>();
  auto* fade = g.world().Find("Camara")->Get<Fade>();
  auto* estado = g.world().Find("EstadoJuego")->Get<EstadoJuego>();
  car->puntosDrift = 100;
  g.Run(399);
  EXPECT_FALSE(fade->fadeOut);
  EXPECT_EQ(etiqueta->text, "100/100");  // 99.75 rounds up.
  g.Run(1);
  EXPECT_TRUE(fade->fadeOut);
  EXPECT_TRUE(estado->completados[6]);
  EXPECT_FALSE(estado->bloqueados[7]);
  EXPECT_EQ(estado->escena2, "Menu");
  for (int i = 0; i < 300 && g.world().CurrentScene() == "Pista7"; ++i) g.Run(1);
  EXPECT_EQ(g.world().CurrentScene(), "Inicio");
}

TEST(BarraDerrape, OnlyDriftLevelsHaveTheBar) {
  for (const LevelRow& row : LevelContentForTests()->rows) {
    GameWorld g;
    std::vector<std::string> missing;
    const Json doc = LevelSceneDocument(LevelContentForTests()->tracks.find(row.track)->second, row,
                                        g.world().Types(), missing);
    bool found = false;
    for (const Json& o : doc["objects"]) {
      if (o["name"] != "Interfaz") continue;
      bool overlay = false;  // The fader's overlay still covers the bar.
      for (const Json& c : o["children"]) {
        overlay = overlay || c["name"] == "Fundido";
        if (c["name"] == "BarraDerrape") {
          found = true;
          EXPECT_FALSE(overlay) << row.scene;
        }
      }
    }
    EXPECT_EQ(found, row.derrapar()) << row.scene;
  }
}
