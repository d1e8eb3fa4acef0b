// The menu's screen manager and its buttons through the real loop: screens shown and hidden by
// their movers, the level and series locks, the two-player match lock, the screen handed over
// by the game state, and the race start carried through the game state.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../GameWorld.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "game/frontend/Fade.h"
#include "game/hud/UIMover.h"
#include "game/menu/UIManager.h"
#include "game/menu/VolverMenu.h"
#include "game/state/EstadoJuego.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

// Drives the menu's screen manager, its buttons and the back keys in a small scene built from
// JSON, with no real menu loaded. MenuScene writes progress to the store, runs one frame so the
// components start, and hands out the game state and the manager. Tests then call the manager
// directly or click a button, and read back the current screen, the movers' flags, the log and the
// App. Operations that end in a fade, such as the race start and quitting, need further frames
// before their result can be seen.
constexpr int kPantallas = 12;

// A menu of twelve screens, one object with a mover on each; a game state of 60 levels and
// 4 matches whose progress comes from `completos` (levels completed, from 1); three buttons.
struct MenuScene {
  // Here `completos` counts levels from the first, and `estadoInicial` is the screen the game
  // state hands to the manager at start. With the defaults nothing is completed and screen 0
  // opens.
  explicit MenuScene(int completos = 0, int estadoInicial = 0) {
    std::string screens;
    std::string objects;
    for (int i = 0; i < kPantallas; ++i) {
      const std::string name = "P" + std::to_string(i);
      // Every screen is a list holding one path, so screen 3 is ["Interfaz/P3"]. The comma goes
      // before each entry but the first, which keeps the JSON valid.
      screens += std::string(i ? "," : "") + "[\"Interfaz/" + name + "\"]";
      objects += std::string(i ? "," : "") + R"({"name": ")" + name +
                 R"(", "components": [{"type": "UiImage"}, {"type": "UIMover",
                 "posVisible": [0, 0, 0], "posNoVisible": [0, 2000, 0]}]})";
    }
    // The Nivel button lists PonerNivel ahead of BotonPulsado because the latter judges the level
    // last set. The arrays give the game state its 60 levels and 4 matches.
    g.Build(R"({"objects": [
      {"name": "EstadoJuego", "components": [{"type": "EstadoJuego", "estadoInicial": )" +
            std::to_string(estadoInicial) + R"(,
        "bloqueados": )" +
            Vector(60, "false") + R"(, "completados": )" + Vector(60, "false") +
            R"(, "DosPlayers": [0, 0, 0, 0]}]},
      {"name": "Camara", "tag": "MainCamera", "components": [{"type": "Camera"},
        {"type": "Fade", "fade": "Interfaz/Negro"}, {"type": "UIManager", "EscenasObjetos": [)" +
            screens + R"(]}, {"type": "Sound"}, {"type": "Sound"}]},
      {"name": "Interfaz", "components": [{"type": "UiCanvas"}], "children": [
        {"name": "Negro", "components": [{"type": "UiImage"}]},
        {"name": "Nivel", "components": [{"type": "UiImage"}, {"type": "Button"},
          {"type": "BotonMenu", "accion": "PonerNivel", "numero": 2},
          {"type": "BotonMenu", "accion": "CambiaEscena2", "texto": "Pista2"},
          {"type": "BotonMenu", "accion": "CambiaMensaje1", "texto": "LEVEL 2"},
          {"type": "BotonMenu", "accion": "BotonPulsado"}]},
        {"name": "Start", "components": [{"type": "UiImage"}, {"type": "Button"},
          {"type": "BotonMenu", "accion": "BotonStartPulsado"},
          {"type": "BotonMenu", "accion": "Salida"}]},
        {"name": "Junior", "components": [{"type": "UiImage"}, {"type": "Button"},
          {"type": "BotonMenu", "accion": "BotonJunior"}]},
        )" + objects +
            R"(]}]})");
    // The stored progress the game state loads when it starts.
    for (int n = 0; n < completos; ++n) g.world().GetStore().Set("Nivel" + std::to_string(n), 1);
    // Components start in this frame, not in Build, so the store has to be filled before it. Store
    // keys count from 0: "Nivel0" is level 1.
    g.Run(1, 0.02f);
    estado = g.world().Find("EstadoJuego")->Get<EstadoJuego>();
    manager = g.world().Find("Camara")->Get<UIManager>();
  }
  // Writes a JSON array of `n` copies of `value`: Vector(3, "false") gives [false,false,false],
  // and 0 gives [].
  static std::string Vector(int n, const char* value) {
    std::string s = "[";
    for (int i = 0; i < n; ++i) s += std::string(i ? "," : "") + value;
    return s + "]";
  }
  // Reads the mover's flag and not its position, so a change of screen can be checked without
  // running the frames of the movement. The screen must be 0 to 11, since the object found is
  // dereferenced unchecked.
  bool Shown(int pantalla) {
    return g.world().Find("Interfaz/P" + std::to_string(pantalla))->Get<UIMover>()->visible;
  }
  // A count of 1 next to a true Shown(x) proves that all the other screens are hidden.
  int ShownCount() {
    int n = 0;
    for (int i = 0; i < kPantallas; ++i) n += Shown(i) ? 1 : 0;
    return n;
  }
  // ASSERT_TRUE needs a function returning void and leaves only this helper when it fails; the
  // calling test goes on.
  void Click(const char* button) {
    ASSERT_TRUE(g.world().Find(std::string("Interfaz/") + button)->Get<Button>()->Click());
  }

  GameWorld g;
  // Set once the first frame has run. Both point at components in the world of `g`, and the tests
  // read them only while the menu scene is loaded.
  EstadoJuego* estado = nullptr;
  UIManager* manager = nullptr;
};

}  // namespace

TEST(UIManager, CambiaEstadoShowsOneScreenAndRefusesNumbersOutOfRange) {
  MenuScene m;
  EXPECT_EQ(m.manager->estadoActual, 0);
  EXPECT_TRUE(m.Shown(0));
  EXPECT_EQ(m.ShownCount(), 1);
  m.manager->CambiaEstado(3);
  EXPECT_EQ(m.manager->estadoActual, 3);
  EXPECT_TRUE(m.Shown(3));
  EXPECT_EQ(m.ShownCount(), 1);
  // The numbers just outside the valid range 0 to 11 on either side.
  for (int fuera : {-1, kPantallas}) {
    SCOPED_TRACE(fuera);
    // Locked again before each refused call, so the unlocked cursor below must come from that
    // call: a refused number still frees the cursor.
    m.g.world().App().SetCursorLocked(true);
    m.manager->CambiaEstado(fuera);
    EXPECT_EQ(m.manager->estadoActual, 3);
    EXPECT_TRUE(m.Shown(3));
    EXPECT_EQ(m.ShownCount(), 1);
    EXPECT_FALSE(m.g.world().App().CursorLocked());
  }
  // The current screen asked again stays shown.
  m.manager->CambiaEstado(3);
  EXPECT_TRUE(m.Shown(3));
}

TEST(UIManager, TheSeriesGatesOpenAfterLevels15And30And45) {
  struct Caso {
    int completos;
    bool junior, senior, master;
  };
  // Every threshold is tried with the count just below it and the count that meets it: 14 and 15,
  // 29 and 30, 44 and 45.
  const Caso casos[] = {{0, false, false, false}, {14, false, false, false},
                        {15, true, false, false}, {29, true, false, false},
                        {30, true, true, false},  {44, true, true, false},
                        {45, true, true, true},   {60, true, true, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.completos);
    MenuScene m(c.completos);
    m.manager->BotonJunior();
    EXPECT_EQ(m.manager->estadoActual, c.junior ? 7 : 0);
    // Back to screen 0 so that a refusal shows. With 15 completed, Junior opens 7; without this
    // step a refused Senior would leave 7 where 0 is expected.
    m.manager->CambiaEstado(0);
    m.manager->BotonSenior();
    EXPECT_EQ(m.manager->estadoActual, c.senior ? 8 : 0);
    m.manager->CambiaEstado(0);
    m.manager->BotonMaster();
    EXPECT_EQ(m.manager->estadoActual, c.master ? 9 : 0);
  }
}

TEST(UIManager, CompletingLevel15WhileTheMenuShowsOpensTheJuniorButton) {
  MenuScene m(14);
  m.Click("Junior");
  EXPECT_EQ(m.manager->estadoActual, 0);
  // No frame runs between this completion and the next click, so the gate has to be worked out
  // from the progress at the time of the click.
  ASSERT_TRUE(m.estado->CompletarNivel(15));
  m.Click("Junior");
  EXPECT_EQ(m.manager->estadoActual, 7);
  EXPECT_TRUE(m.Shown(7));
}

TEST(UIManager, BotonPulsadoOpensTheCarScreenOnlyForAnOpenLevelOfTheTable) {
  struct Caso {
    int nivel;
    int pantalla;
    bool avisa;
  };
  // One level completed: levels 1 and 2 open, 3 locked, 0 and 61 outside the table.
  const Caso casos[] = {{1, 2, false}, {2, 2, false}, {3, 0, false}, {0, 0, true}, {61, 0, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nivel);
    // A new scene for each case keeps the screen and the log of one case out of the next. A locked
    // level is refused silently, a number outside the table with a warning.
    MenuScene m(1);
    m.manager->PonerNivel(c.nivel);
    m.manager->BotonPulsado();
    EXPECT_EQ(m.manager->estadoActual, c.pantalla);
    EXPECT_EQ(m.g.Logged("is not in the level table of 60 levels"), c.avisa);
  }
}

TEST(UIManager, MultiBotonPulsadoRefusesADecidedMatchAndBatallaNever) {
  struct Caso {
    int resultado;
    int pantalla;
  };
  const Caso casos[] = {{0, 5}, {1, 0}, {2, 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.resultado);
    MenuScene m;
    // Results are indexed by match less one, so [2] is match 3. 0 means undecided, 1 or 2 names
    // the winner.
    m.estado->DosPlayers[2] = c.resultado;
    m.manager->MultiPonerNivel(3);
    m.manager->MultiBotonPulsado(5);
    EXPECT_EQ(m.manager->estadoActual, c.pantalla);
    // Match 3 is still the chosen one, decided in two of the cases, yet the battle opens its
    // screen.
    m.manager->MultiBotonPulsadoBatalla(4);
    EXPECT_EQ(m.manager->estadoActual, 4);
  }
  MenuScene m;
  m.manager->MultiPonerNivel(5);  // Past the four matches.
  m.manager->MultiBotonPulsado(5);
  EXPECT_EQ(m.manager->estadoActual, 0);
  EXPECT_TRUE(m.g.Logged("two-player match 5 is not one of the 4 matches"));
}

TEST(UIManager, TheScreenHandedOverIsOpenedOnceAndThenResetToZero) {
  // The first screen, one in between and the last one.
  for (int inicial : {0, 6, 11}) {
    SCOPED_TRACE(inicial);
    MenuScene m(0, inicial);
    EXPECT_EQ(m.manager->estadoActual, inicial);
    EXPECT_TRUE(m.Shown(inicial));
    EXPECT_EQ(m.ShownCount(), 1);
    EXPECT_EQ(m.estado->estadoInicial, 0);  // A later fresh entry opens screen 0.
    EXPECT_TRUE(m.estado->carreraIniciada);
  }
}

TEST(UIManager, ALevelButtonAndStartCarryTheRaceThroughTheGameState) {
  // With level 1 completed, level 2 is open, so the Nivel button's final operation can go on to
  // the car screen.
  MenuScene m(1);
  m.Click("Nivel");
  EXPECT_EQ(m.estado->Nivel, 2);
  EXPECT_EQ(m.estado->escena2, "Pista2");
  EXPECT_EQ(m.estado->mensaje1, "LEVEL 2");
  EXPECT_EQ(m.manager->estadoActual, 2);
  // The target scene has to be registered before the fade started by Start ends and loads it.
  m.g.world().Scenes().AddBuilder("Inicio", [](World& w) { w.CreateObject("Suelo"); });
  m.Click("Start");
  EXPECT_EQ(m.estado->escena1, "Inicio");
  // Screen 6 is left for the next entry to the menu, which takes its opening screen from this
  // field.
  EXPECT_EQ(m.estado->estadoInicial, 6);
  Fade* fade = m.g.world().Find("Camara")->Get<Fade>();
  EXPECT_TRUE(fade->fadeOut);
  EXPECT_EQ(fade->escenaSalida, "Inicio");
  // At most 100 frames of 0.05 s, or 5 s, so a fade that never ends fails the test instead of
  // hanging it.
  for (int i = 0; i < 100 && m.g.world().CurrentScene() != "Inicio"; ++i) m.g.Run(1, 0.05f);
  EXPECT_EQ(m.g.world().CurrentScene(), "Inicio");
}

TEST(UIManager, OptionsWebPagesErasingAndQuit) {
  // Three completed levels set completados[2], which is level 3, so the two erasing operations
  // below can be told apart.
  MenuScene m(3);
  m.estado->DosPlayers = {1, 2, 0, 1};
  m.manager->Twitter();
  m.manager->Facebook();
  m.manager->Web();
  const auto& urls = m.g.world().App().UrlsOpened();
  // Stops the test here if a page is missing, since the lines below index the list.
  ASSERT_EQ(urls.size(), 3u);
  EXPECT_EQ(urls[0], m.manager->urlTwitter);
  EXPECT_EQ(urls[1], m.manager->urlFacebook);
  EXPECT_EQ(urls[2], m.manager->urlWeb);

  // The switches are compared with their earlier value, so the test doesn't depend on the
  // defaults.
  const bool full = m.g.world().App().FullScreen();
  m.manager->Fullscreen();
  EXPECT_NE(m.g.world().App().FullScreen(), full);
  const bool sonido = m.estado->EsSonido();
  m.manager->Sonido();
  EXPECT_NE(m.estado->EsSonido(), sonido);

  // Runs before Borrar to show that it clears the match results and leaves the levels alone.
  m.manager->MultiBorrar();
  EXPECT_EQ(m.estado->DosPlayers, (std::vector<int>{0, 0, 0, 0}));
  EXPECT_TRUE(m.estado->completados[2]);
  m.manager->Borrar();
  EXPECT_FALSE(m.estado->completados[2]);
  // Level 2 had been opened by completing level 1; erasing the progress locks it again.
  EXPECT_TRUE(m.estado->bloqueados[1]);

  m.manager->SalirJuego();
  for (int i = 0; i < 60 && !m.g.world().App().QuitRequested(); ++i) m.g.Run(1, 0.05f);
  EXPECT_TRUE(m.g.world().App().QuitRequested());
}

TEST(BotonMenu, AnUnknownOperationIsRefusedByTheLoader) {
  GameWorld g;
  // The exception has to come out of Build itself, before any frame runs or any click is made.
  EXPECT_THROW(g.Build(R"({"objects": [{"name": "B", "components": [{"type": "Button"},
    {"type": "BotonMenu", "accion": "Volar"}]}]})"),
               std::exception);
}

TEST(VolverMenu, TheBackKeyStepsBackAScreenAndQuitsFromTheOpeningOne) {
  struct Caso {
    const char* nombre;
    // True presses the key or button, false lets it go.
    std::function<void(Input&, bool)> pulsar;
  };
  const Caso casos[] = {
      {"Escape", [](Input& in, bool d) { d ? in.PressKey("Escape") : in.ReleaseKey("Escape"); }},
      {"Backspace",
       [](Input& in, bool d) { d ? in.PressKey("Backspace") : in.ReleaseKey("Backspace"); }},
      {"pad B", [](Input& in, bool d) { in.SetPadButton(0, "B", d); }},
      {"pad Back", [](Input& in, bool d) { in.SetPadButton(0, "Back", d); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    MenuScene m;
    // Indexed by the current screen, with the screen to go back to as its value and -1 for
    // quitting. From screen 2 the presses lead to 1, then 0, then out.
    m.g.world().Find("Camara")->Add<VolverMenu>().atras = {-1, 0, 1, 0, 0, 3, 0, 1};
    m.g.Run(1, 0.02f);
    m.manager->CambiaEstado(2);
    // Held for one frame and released for one, so that the next call counts as a new press and
    // moves a single step.
    auto pulsar = [&] {
      c.pulsar(m.g.input(), true);
      m.g.Run(1, 0.02f);
      c.pulsar(m.g.input(), false);
      m.g.Run(1, 0.02f);
    };
    pulsar();
    EXPECT_EQ(m.manager->estadoActual, 1);
    pulsar();
    EXPECT_EQ(m.manager->estadoActual, 0);
    EXPECT_FALSE(m.g.world().App().QuitRequested());
    pulsar();  // On the opening screen: quit, behind the fade.
    EXPECT_TRUE(m.g.world().Find("Camara")->Get<Fade>()->fadeOut);
    for (int i = 0; i < 60 && !m.g.world().App().QuitRequested(); ++i) m.g.Run(1, 0.05f);
    EXPECT_TRUE(m.g.world().App().QuitRequested());
  }
}

TEST(QuitOnBackKey, QuitsAtOnceOnEscapeOrAPhonesBackKeyOnly) {
  struct Caso {
    const char* tecla;
    bool sale;
  };
  // Backspace steps back in VolverMenu but must not quit here.
  const Caso casos[] = {{"Escape", true}, {"AcBack", true}, {"Backspace", false}, {"Q", false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tecla);
    GameWorld g;
    g.Build(R"({"objects": [{"name": "Q", "components": [{"type": "QuitOnBackKey"}]}]})");
    // Starts the component before the key goes down.
    g.Run(1, 0.02f);
    g.input().PressKey(c.tecla);
    g.Run(1, 0.02f);
    EXPECT_EQ(g.world().App().QuitRequested(), c.sale);
  }
}
