// The game's own scenes, one after another through the real loop: the title moves on to the
// menu, a level button and the start button go through the message scene to the level, and the
// message scene leaves for the game state's next scene after its duration.
#include <gtest/gtest.h>

#include <string>

#include "../GameWorld.h"
#include "../LevelRun.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/frontend/Fade.h"
#include "game/state/EstadoJuego.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

constexpr float kDt = 1.0f / 32;

// Runs until the current scene is `name`, at most `frames` frames; true when it got there.
bool RunUntil(GameWorld& g, const std::string& name, int frames) {
  for (int i = 0; i < frames && g.world().CurrentScene() != name; ++i) g.world().RunFrame(kDt);
  return g.world().CurrentScene() == name;
}

// A game world with the menu built from the real level table.
struct MenuWorld : GameWorld {
  MenuWorld() { RegisterMenuScene(world(), LevelContentForTests()); }
};

// Level scenes come from the track builder; a plain one stands in where it is not there.
void EnsureScene(GameWorld& g, const char* name) {
  if (!g.world().Scenes().Has(name))
    g.world().Scenes().AddBuilder(name, [](World& w) { w.CreateObject("Suelo"); });
}

}  // namespace

TEST(SceneFlow, TheTitleMovesOnToTheMenuAndALevelButtonGoesThroughInicio) {
  MenuWorld g;
  EnsureScene(g, "Pista2");
  g.world().LoadSceneNow("Portada");
  g.Run(1, kDt);
  EXPECT_NE(g.world().Find("Interfaz/Titulo"), nullptr);
  g.Run(600, kDt);  // 18.75 s: still the title.
  EXPECT_EQ(g.world().CurrentScene(), "Portada");
  ASSERT_TRUE(RunUntil(g, "Menu", 200));

  // The menu waits for a button.
  g.Run(400, kDt);
  EXPECT_EQ(g.world().CurrentScene(), "Menu");

  EstadoJuego* estado = g.world().Find("EstadoJuego")->Get<EstadoJuego>();
  ASSERT_TRUE(estado->CompletarNivel(1));  // Level 2 opens once level 1 is won.
  ASSERT_TRUE(g.world().Find("Interfaz/Inicio0")->Get<Button>()->Click());  // Single player.
  ASSERT_TRUE(g.world().Find("Interfaz/Nivel2")->Get<Button>()->Click());
  ASSERT_TRUE(g.world().Find("Interfaz/Empezar")->Get<Button>()->Click());
  EXPECT_EQ(estado->Nivel, 2);
  EXPECT_EQ(estado->escena1, "Inicio");
  EXPECT_EQ(estado->escena2, "Pista2");
  EXPECT_EQ(estado->mensaje1, "LEVEL 2");
  EXPECT_FALSE(estado->mensaje2.empty());
  // A second start while the menu fades out changes nothing.
  estado->escena1 = "Inicio";
  ASSERT_TRUE(g.world().Find("Interfaz/Empezar")->Get<Button>()->Click());
  EXPECT_EQ(estado->Nivel, 2);
  EXPECT_EQ(g.world().Find("Camara")->Get<Fade>()->escenaSalida, "Inicio");

  ASSERT_TRUE(RunUntil(g, "Inicio", 60));
  g.Run(1, kDt);
  EXPECT_EQ(g.world().Find("Interfaz/Fin")->Get<UiText>()->text, "LEVEL 2");
  EXPECT_EQ(g.world().Find("Interfaz/Posicion")->Get<UiText>()->text, estado->mensaje2);
  ASSERT_TRUE(RunUntil(g, "Pista2", 200));
  EXPECT_EQ(g.world().ScenesLoaded(),
            (std::vector<std::string>{"Portada", "Menu", "Inicio", "Pista2"}));
}

TEST(SceneFlow, TheMessageSceneLeavesForTheNextSceneAfterItsDuration) {
  MenuWorld g;
  g.world().LoadSceneNow("Portada");
  g.Run(1, 0.0f);
  EstadoJuego* estado = g.world().Find("EstadoJuego")->Get<EstadoJuego>();
  estado->mensaje1 = "LEVEL COMPLETED!";
  estado->mensaje2 = "1st position";
  estado->escena2 = "Menu";
  g.world().LoadScene("Inicio");
  g.Run(1, kDt);
  ASSERT_EQ(g.world().CurrentScene(), "Inicio");
  g.Run(1, kDt);
  EXPECT_EQ(g.world().Find("Interfaz/Fin")->Get<UiText>()->text, "LEVEL COMPLETED!");
  EXPECT_EQ(g.world().Find("Interfaz/Posicion")->Get<UiText>()->text, "1st position");
  // 300 hundredths, then the fade-out at 1.5 a second.
  g.Run(96, kDt);
  EXPECT_EQ(g.world().CurrentScene(), "Inicio");
  EXPECT_FALSE(g.world().Find("Camara")->Get<Fade>()->fadeOut);
  ASSERT_TRUE(RunUntil(g, "Menu", 40));
  EXPECT_EQ(g.world().ScenesLoaded(), (std::vector<std::string>{"Portada", "Inicio", "Menu"}));
}

TEST(SceneFlow, ScenesEnteredDirectlyWithoutTheGameStateSayWhatIsMissingAndStay) {
  for (const char* scene : {"Inicio", "Menu"}) {
    MenuWorld g;
    g.world().LoadSceneNow(scene);
    g.Run(800, kDt);
    EXPECT_EQ(g.world().CurrentScene(), scene);
    EXPECT_TRUE(g.Logged("no EstadoJuego object")) << scene;
    EXPECT_FALSE(g.world().App().QuitRequested());
  }
}
