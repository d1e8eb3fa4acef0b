// The texts of the message scene and of the restart screen: what each shows from the game state,
// when the position line leaves and to where, and what each does without a game state.
#include <gtest/gtest.h>

#include <string>

#include "../../engine/SceneFixture.h"
#include "../GameWorld.h"
#include "engine/audio/Sound.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/UiText.h"
#include "game/frontend/Fade.h"
#include "game/hud/TextoPosicion.h"
#include "game/hud/TextoPosicion2.h"
#include "game/hud/TextoRestart.h"
#include "game/hud/TextoTiempo.h"
#include "game/state/EstadoJuego.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

constexpr float kDt = 1.0f / 32;

// A message scene: the game state (unless `estado` is empty), the main camera's fader and one
// text with the component `texto` (a JSON component body without braces).
struct MessageScene {
  MessageScene(const std::string& texto, const std::string& estado) {
    for (const char* name : {"Pista4", "Menu", "Pista1"})
      g.world().Scenes().AddBuilder(name, [](World& w) { w.CreateObject("Suelo"); });
    const std::string game =
        estado.empty() ? ""
                       : R"({"name": "EstadoJuego", "components": [{"type": "EstadoJuego", )" +
                             estado + "}]},";
    g.Build(R"({"objects": [)" + game + R"(
      {"name": "Camara", "tag": "MainCamera", "components": [{"type": "Camera"},
        {"type": "Fade", "fade": "Interfaz/Negro"}]},
      {"name": "Interfaz", "components": [{"type": "UiCanvas"}], "children": [
        {"name": "Texto", "components": [{"type": "UiText"}, {)" +
            texto + R"(}]},
        {"name": "Negro", "components": [{"type": "UiImage"}]}]}]})");
    text = g.world().Find("Interfaz/Texto")->Get<UiText>();
    fade = g.world().Find("Camara")->Get<Fade>();
    g.Run(1, 0.0f);
  }
  const std::string& Scene() { return g.world().CurrentScene(); }

  GameWorld g;
  UiText* text = nullptr;
  Fade* fade = nullptr;
};

const std::string kEstado =
    R"("mensaje1": "EVENT FAILED", "mensaje2": "Time Over", "escena2": "Pista4", "sonido": false)";

}  // namespace

TEST(ResultTextTypes, EveryFieldRoundTrips) {
  for (const char* type :
       {"TextoFin", "TextoPosicion", "TextoPosicion2", "TextoTiempo", "TextoRestart"}) {
    GameWorld g;
    ExpectFieldsRoundTrip(g.world(), type);
  }
}

TEST(ResultTexts, ShowTheTitleAndThePositionLineOfTheGameState) {
  struct Case {
    const char* component;
    const char* shown;
  };
  for (const Case& c : {Case{R"("type": "TextoFin")", "EVENT FAILED"},
                        Case{R"("type": "TextoPosicion", "duracion": 300)", "Time Over"},
                        Case{R"("type": "TextoPosicion2")", "Time Over"}}) {
    MessageScene s(c.component, kEstado);
    EXPECT_EQ(s.text->text, c.shown) << c.component;
  }
}

TEST(ResultTexts, ThePositionLinesHideTheCursor) {
  for (const char* c :
       {R"("type": "TextoPosicion", "duracion": 300)", R"("type": "TextoPosicion2")"}) {
    MessageScene s(c, kEstado);
    EXPECT_FALSE(s.g.world().App().CursorVisible()) << c;
  }
}

TEST(TextoTiempo, FormatsMinutesSecondsAndTruncatedHundredths) {
  struct Case {
    float minutos, segundos, milisegundos;
    const char* shown;
  };
  for (const Case& c :
       {Case{1, 5, 7.9f, "TIME: 01:05:07"}, Case{0, 0, 0, "TIME: 00:00:00"},
        Case{12, 59, 99.99f, "TIME: 12:59:99"}, Case{123, 9, 10, "TIME: 123:09:10"}}) {
    EXPECT_EQ(TextoTiempo::Formato(c.minutos, c.segundos, c.milisegundos), c.shown);
  }
  // In the message scene the game state has been running since the race and keeps its result.
  MessageScene s(R"("type": "TextoFin")", R"("sonido": false)");
  EstadoJuego* estado = s.g.world().Find("EstadoJuego")->Get<EstadoJuego>();
  estado->minutos = 1;
  estado->segundos = 5;
  estado->milisegundos = 7.9f;
  Object& tiempo = s.g.world().CreateObject("Tiempo");
  UiText& texto = tiempo.Add<UiText>();
  tiempo.Add<TextoTiempo>();
  s.g.Run(1, kDt);
  EXPECT_EQ(texto.text, "TIME: 01:05:07");
}

TEST(TextoPosicion, LeavesToTheNextSceneOnceAfterItsDuration) {
  MessageScene s(R"("type": "TextoPosicion", "duracion": 300)", kEstado);
  auto* t = s.g.world().Find("Interfaz/Texto")->Get<TextoPosicion>();
  s.g.Run(96, kDt);  // Exactly 3 s: 300 is not over 300.
  EXPECT_TRUE(t->contando);
  EXPECT_FALSE(s.fade->fadeOut);
  s.g.Run(1, kDt);  // Over 300 now; the next frame leaves.
  EXPECT_TRUE(t->contando);
  s.g.Run(1, kDt);
  EXPECT_FALSE(t->contando);
  EXPECT_TRUE(s.fade->fadeOut);
  EXPECT_EQ(s.fade->escenaSalida, "Pista4");
  const float tiempo = t->tiempo;
  s.g.Run(5, kDt);
  EXPECT_EQ(t->tiempo, tiempo);  // Stopped counting; no second exit.
  s.g.Run(30, kDt);
  EXPECT_EQ(s.Scene(), "Pista4");
}

TEST(TextoPosicion2, LeavesOnAKeyButNotWhileTheSceneFadesIn) {
  MessageScene s(R"("type": "TextoPosicion2")", kEstado);
  auto* t = s.g.world().Find("Interfaz/Texto")->Get<TextoPosicion2>();
  s.g.input().PressKey("Space");
  s.g.Run(5, kDt);
  ASSERT_TRUE(s.fade->fadeIn);
  EXPECT_FALSE(t->saliendo);
  EXPECT_FALSE(s.fade->fadeOut);
  s.g.input().ReleaseKey("Space");
  s.g.Run(30, kDt);  // Faded in.
  ASSERT_FALSE(s.fade->fadeIn);
  EXPECT_FALSE(t->saliendo);  // Nothing held.
  s.g.input().SetPadButton(0, "B", true);
  s.g.Run(1, kDt);
  EXPECT_TRUE(t->saliendo);
  EXPECT_EQ(s.fade->escenaSalida, "Pista4");
  s.g.Run(30, kDt);
  EXPECT_EQ(s.Scene(), "Pista4");
}

TEST(TextoRestart, CountsDownFiveSecondsThenDropsTheGameStateAndLoadsTheFirstLevel) {
  MessageScene s(R"("type": "TextoRestart")", R"("sonido": false)");
  EXPECT_EQ(s.text->fontSize, 55 * 1280 / 1024);  // The headless screen is 1280 wide.
  s.g.Run(1, kDt);
  EXPECT_EQ(s.text->text, "RESTART RACE IN 5 SEC");
  s.g.Run(31, kDt);  // Exactly 1 s: the text stays.
  EXPECT_EQ(s.text->text, "RESTART RACE IN 5 SEC");
  s.g.Run(1, kDt);
  EXPECT_EQ(s.text->text, "RESTART RACE IN 4 SEC");
  s.g.Run(127, kDt);  // Exactly 5 s.
  EXPECT_EQ(s.text->text, "RESTART RACE IN 1 SEC");
  EXPECT_TRUE(s.Scene().empty());
  s.g.Run(1, kDt);
  EXPECT_EQ(s.Scene(), "Pista1");
  EXPECT_EQ(s.g.world().Find("EstadoJuego"), nullptr);
}

TEST(ResultTexts, WithoutTheGameStateEachSaysSoOnceAndSwitchesOff) {
  for (const char* c :
       {R"("type": "TextoFin")", R"("type": "TextoPosicion", "duracion": 10)",
        R"("type": "TextoPosicion2")", R"("type": "TextoTiempo")", R"("type": "TextoRestart")"}) {
    MessageScene s(c, "");
    s.g.input().PressKey("Space");
    s.g.Run(700, kDt);
    EXPECT_TRUE(s.Scene().empty()) << c;
    EXPECT_EQ(s.g.CountLogged("no EstadoJuego object"), 1) << c;
    EXPECT_FALSE(s.g.world().Find("Interfaz/Texto")->Components().back()->Enabled()) << c;
  }
}

TEST(ResultTexts, ThePositionLinesStartTheMusicWithSoundOnAndStopItWithSoundOff) {
  for (const char* c :
       {R"("type": "TextoPosicion", "duracion": 300)", R"("type": "TextoPosicion2")"}) {
    for (bool sonido : {true, false}) {
      SCOPED_TRACE(std::string(c) + (sonido ? " sound on" : " sound off"));
      MessageScene s(R"("type": "TextoFin")", R"("sonido": false)");
      Object* go = s.g.world().Find("EstadoJuego");
      Sound& musica = go->Add<Sound>();
      go->Get<EstadoJuego>()->sonido = sonido;
      s.g.Run(1, kDt);
      // The opposite of what the text must leave, so that only the text can change it.
      if (sonido) {
        musica.Stop();
      } else {
        musica.Play();
      }
      s.g.Build(std::string(R"({"objects": [{"name": "Linea2", "components": [{"type": "UiText"},
        {)") + c +
                "}]}]}");
      s.g.Run(1, kDt);
      EXPECT_EQ(musica.IsPlaying(), sonido);
    }
  }
}

// The restart screen's scene file: after a race the game state is there; five seconds later
// the first level starts without it.
TEST(TextoRestart, TheRestartScreenCountsDownAndStartsTheFirstLevelWithoutTheGameState) {
  GameWorld g;
  g.world().Scenes().AddBuilder("Pista1", [](World& w) { w.CreateObject("Suelo"); });
  g.Build(R"({"objects": [{"name": "EstadoJuego", "components": [{"type": "EstadoJuego",
    "sonido": false}]}]})");
  g.Run(1, kDt);
  g.world().LoadScene("Reinicio");
  g.Run(1, kDt);  // The switch, at the end of that frame.
  ASSERT_EQ(g.world().CurrentScene(), "Reinicio");
  ASSERT_NE(g.world().Find("EstadoJuego"), nullptr);
  g.Run(1, kDt);
  Object* texto = g.world().Find("Interfaz/Reinicio");
  ASSERT_NE(texto, nullptr);
  EXPECT_EQ(texto->Get<UiText>()->text, "RESTART RACE IN 5 SEC");
  g.Run(100, kDt);  // 3.2 s in.
  EXPECT_EQ(texto->Get<UiText>()->text, "RESTART RACE IN 2 SEC");
  int frames = 0;
  while (g.world().CurrentScene() == "Reinicio" && frames < 200) {
    g.Run(1, kDt);
    ++frames;
  }
  EXPECT_EQ(g.world().CurrentScene(), "Pista1");
  EXPECT_EQ(frames, 60);  // The screen's 161st frame is the first past 5 s (160 x 1/32 s).
  EXPECT_EQ(g.world().Find("EstadoJuego"), nullptr);
}
