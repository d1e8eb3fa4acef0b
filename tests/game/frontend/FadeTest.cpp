// The scene faders through the real loop: fade-in, the delayed fade-out and the load or quit at
// its end, the pause layer, the first scene's timed move to "Menu", and the plain loader.
#include <gtest/gtest.h>

#include <string>

#include "../../engine/SceneFixture.h"
#include "../GameWorld.h"
#include "engine/ui/UiImage.h"
#include "game/frontend/CargarEscenas.h"
#include "game/frontend/Fade.h"
#include "game/frontend/FadePrimera.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

// Powers of two, so that the fader's sums are exact and the frame of each change is known.
constexpr float kDt = 1.0f / 32;

// A camera with a fader (of `type`) over a full-screen black image, and scenes to move to.
struct FaderScene {
  explicit FaderScene(const std::string& type,
                      const std::string& fields = R"(, "fade": "Interfaz/Negro")") {
    for (const char* name : {"Destino", "Otra", "Menu"})
      g.world().Scenes().AddBuilder(name, [](World& w) { w.CreateObject("Suelo"); });
    g.Build(R"({"objects": [
      {"name": "Camara", "tag": "MainCamera", "components": [{"type": "Camera"},
        {"type": ")" +
            type + R"(")" + fields + R"(}]},
      {"name": "Interfaz", "components": [{"type": "UiCanvas"}], "children": [
        {"name": "Negro", "components": [{"type": "UiImage", "anchor": [0, 0], "pivot": [0, 0],
          "size": [1280, 720]}]}]}]})");
    negro = g.world().Find("Interfaz/Negro")->Get<UiImage>();
  }
  float Alpha() const { return negro->color.a; }
  const std::string& Scene() { return g.world().CurrentScene(); }

  GameWorld g;
  UiImage* negro = nullptr;
};

struct FadeScene : FaderScene {
  FadeScene() : FaderScene("Fade") { fade = g.world().Find("Camara")->Get<Fade>(); }
  // Lets the opening fade-in finish (1 alpha at 1.5 a second).
  void PastFadeIn() {
    g.Run(24, kDt);
    ASSERT_FALSE(fade->fadeIn);
  }
  Fade* fade = nullptr;
};

}  // namespace

TEST(FadeTypes, EveryFieldRoundTrips) {
  for (const char* type : {"Fade", "FadePrimera"}) {
    GameWorld g;
    ExpectFieldsRoundTrip(g.world(), type);
  }
}

TEST(Fade, OpensBlackAndFadesInAtOneAndAHalfWhateverTheSceneSets) {
  FaderScene s("Fade", R"(, "fade": "Interfaz/Negro", "velocidadFade": 4)");
  Fade* fade = s.g.world().Find("Camara")->Get<Fade>();
  s.g.Run(1, 0.0f);
  EXPECT_EQ(fade->velocidadFade, 1.5f);
  EXPECT_TRUE(fade->fadeIn);
  EXPECT_EQ(s.Alpha(), 1.0f);
  EXPECT_TRUE(s.negro->Enabled());
  s.g.Run(16, kDt);  // Half a second: a quarter of the way.
  EXPECT_FLOAT_EQ(s.Alpha(), 0.25f);
  EXPECT_TRUE(fade->fadeIn);
  s.g.Run(6, kDt);  // Past two thirds of a second.
  EXPECT_FALSE(fade->fadeIn);
  EXPECT_FALSE(s.negro->Enabled());
  EXPECT_EQ(s.Alpha(), 0.0f);
}

TEST(Fade, DelayOneAtSpeedTwoWaitsHalfASecondDarkensHalfASecondThenLoads) {
  FadeScene s;
  s.PastFadeIn();
  s.fade->velocidadFade = 2;
  s.fade->Salida("Destino", 1);
  EXPECT_TRUE(s.fade->fadeOut);
  EXPECT_TRUE(s.negro->Enabled());
  EXPECT_EQ(s.fade->fadeTiempo, -1.0f);
  for (int i = 0; i < 16; ++i) {  // 0.5 s: the screen as it was.
    s.g.Run(1, kDt);
    EXPECT_EQ(s.Alpha(), 0.0f) << "frame " << i;
  }
  float before = 0;
  for (int i = 0; i < 15; ++i) {  // The next 0.5 s, short of its last frame: darker each frame.
    s.g.Run(1, kDt);
    EXPECT_GT(s.Alpha(), before) << "frame " << i;
    before = s.Alpha();
    EXPECT_TRUE(s.Scene().empty());
  }
  EXPECT_LT(s.Alpha(), 1.0f);
  s.g.Run(1, kDt);
  EXPECT_EQ(s.Scene(), "Destino");
  EXPECT_FALSE(s.g.world().App().QuitRequested());
}

TEST(Fade, AnEmptySceneNameQuitsAtFullBlackAndLoadsNothing) {
  FadeScene s;
  s.PastFadeIn();
  s.fade->Salida("", 0);
  s.g.Run(21, kDt);  // 1 alpha at 1.5 a second takes 22 frames.
  EXPECT_FALSE(s.g.world().App().QuitRequested());
  s.g.Run(1, kDt);
  EXPECT_TRUE(s.g.world().App().QuitRequested());
  EXPECT_FALSE(s.fade->fadeOut);
  EXPECT_TRUE(s.Scene().empty());
}

TEST(Fade, ASecondEndDuringAFadeOutDoesNothingWhenTheCallerTestsFadeOut) {
  FadeScene s;
  s.PastFadeIn();
  const auto terminar = [&](const char* escena, float espera) {
    if (!s.fade->fadeOut) s.fade->Salida(escena, espera);
  };
  terminar("Destino", 1);
  s.g.Run(20, kDt);
  const float tiempo = s.fade->fadeTiempo;
  terminar("Otra", 0);
  EXPECT_EQ(s.fade->escenaSalida, "Destino");
  EXPECT_EQ(s.fade->fadeTiempo, tiempo);
  s.g.Run(60, kDt);
  EXPECT_EQ(s.Scene(), "Destino");
}

TEST(Fade, ASecondSalidaWithoutTheGuardRestartsTowardsTheNewScene) {
  FadeScene s;
  s.PastFadeIn();
  s.fade->Salida("Destino", 0);
  s.g.Run(10, kDt);
  s.fade->Salida("Otra", 1);
  EXPECT_EQ(s.fade->fadeTiempo, -1.0f);
  EXPECT_EQ(s.Alpha(), 0.0f);
  s.g.Run(60, kDt);
  EXPECT_EQ(s.Scene(), "Otra");
}

TEST(Fade, SalidaDuringTheFadeInEndsItAndStillLoadsWithTheOverlayOff) {
  FadeScene s;
  s.g.Run(2, kDt);
  ASSERT_TRUE(s.fade->fadeIn);
  s.fade->Salida("Destino", 0);
  s.g.Run(1, kDt);
  EXPECT_FALSE(s.fade->fadeIn);
  EXPECT_FALSE(s.negro->Enabled());
  EXPECT_TRUE(s.fade->fadeOut);
  s.g.Run(30, kDt);
  EXPECT_EQ(s.Scene(), "Destino");
}

TEST(Fade, ThePauseLayerDarkensByThreeQuartersAndLeavesTheFadeAsItWas) {
  FadeScene s;
  s.PastFadeIn();
  s.fade->PonerCapa();
  EXPECT_TRUE(s.negro->Enabled());
  EXPECT_EQ(s.Alpha(), 0.75f);
  EXPECT_FALSE(s.fade->fadeIn);
  EXPECT_FALSE(s.fade->fadeOut);
  s.g.Run(10, kDt);
  EXPECT_EQ(s.Alpha(), 0.75f);  // Idle: nothing overwrites it.
  s.fade->QuitarCapa();
  EXPECT_FALSE(s.negro->Enabled());
  EXPECT_EQ(s.Alpha(), 0.0f);

  s.fade->Salida("Destino", 0);
  s.g.Run(4, kDt);
  const float alpha = s.Alpha();
  s.fade->PonerCapa();
  EXPECT_TRUE(s.fade->fadeOut);
  s.g.Run(1, kDt);
  EXPECT_GT(s.Alpha(), alpha);  // The next fade step takes the alpha back.
  EXPECT_LT(s.Alpha(), 0.75f);
}

TEST(Fade, WithoutAnOverlayItSaysSoOnceAndStillChangesScene) {
  FaderScene s("Fade", "");
  Fade* fade = s.g.world().Find("Camara")->Get<Fade>();
  s.g.Run(30, kDt);
  fade->Salida("Destino", 0);
  fade->PonerCapa();
  s.g.Run(30, kDt);
  EXPECT_EQ(s.Scene(), "Destino");
  EXPECT_EQ(s.g.CountLogged("fade is not set"), 1);
}

TEST(FadePrimera, ShowsTheTitleForTwentySecondsThenFadesToMenu) {
  FaderScene s("FadePrimera");
  FadePrimera* fade = s.g.world().Find("Camara")->Get<FadePrimera>();
  s.g.Run(1, 0.0f);
  EXPECT_EQ(fade->fadeTiempo2, 10.0f);
  EXPECT_EQ(fade->fadeTiempo, 1.0f);
  EXPECT_EQ(s.Alpha(), 1.0f);
  s.g.Run(64, kDt);  // The default 0.5 a second: clear after 2 s.
  EXPECT_EQ(s.Alpha(), 0.0f);
  EXPECT_TRUE(fade->fadeIn);
  s.g.Run(575, kDt);  // 19.97 s: the title still shows.
  EXPECT_TRUE(fade->fadeIn);
  EXPECT_FALSE(fade->fadeOut);
  s.g.Run(1, kDt);  // 20 s.
  EXPECT_FALSE(fade->fadeIn);
  EXPECT_TRUE(fade->fadeOut);
  EXPECT_EQ(fade->escenaSalida, "Menu");
  EXPECT_TRUE(s.negro->Enabled());
  s.g.Run(62, kDt);  // The fade-out takes 2 s, its first step in the frame it began.
  EXPECT_TRUE(s.Scene().empty());
  s.g.Run(1, kDt);
  EXPECT_EQ(s.Scene(), "Menu");
}

TEST(FadePrimera, SalidaStartsAtOnceWhateverTheDelay) {
  FaderScene s("FadePrimera", R"(, "fade": "Interfaz/Negro", "velocidadFade": 2)");
  FadePrimera* fade = s.g.world().Find("Camara")->Get<FadePrimera>();
  s.g.Run(1, 0.0f);
  EXPECT_EQ(fade->velocidadFade, 2.0f);  // The scene's speed stands.
  // While the title shows, its fade-in step takes back each frame what a fade-out adds.
  fade->fadeIn = false;
  fade->Salida("Destino", 5);
  EXPECT_EQ(fade->fadeTiempo, 0.0f);
  s.g.Run(1, kDt);
  EXPECT_GT(s.Alpha(), 0.0f);
  s.g.Run(15, kDt);
  EXPECT_EQ(s.Scene(), "Destino");
}

TEST(CargarEscenas, ExitQuitsAndAnyOtherNameLoadsAtOnce) {
  {
    FadeScene s;
    s.g.world().Find("Camara")->Add<CargarEscenas>().CargarEscena("Exit");
    s.g.Run(1, kDt);
    EXPECT_TRUE(s.g.world().App().QuitRequested());
    EXPECT_TRUE(s.Scene().empty());
  }
  {
    FadeScene s;
    s.g.world().Find("Camara")->Add<CargarEscenas>().CargarEscena("Menu");
    EXPECT_FALSE(s.fade->fadeOut);
    s.g.Run(1, kDt);
    EXPECT_EQ(s.Scene(), "Menu");
    EXPECT_FALSE(s.g.world().App().QuitRequested());
  }
}
