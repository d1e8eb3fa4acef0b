// The controls screen of the options through the real loop: a new key or pad button for an
// action, refused when another action of the same player has it; restore defaults; the
// players' bindings file it saves (read back, other entries kept, a failed write changing
// nothing on disk); and a rebind that the next race drives with.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "../LevelRun.h"
#include "engine/core/AtomicFile.h"
#include "engine/input/Input.h"
#include "engine/ui/UiText.h"
#include "game/menu/Controles.h"
#include "game/menu/PantallaControles.h"
#include "game/menu/UIManager.h"
#include "tests/support/ScratchDir.h"

using namespace derrape;
using namespace derrape::testing;
namespace fs = std::filesystem;

namespace {

int Fila(const std::string& nombre) {
  const auto& acciones = AccionesControles();
  for (std::size_t i = 0; i < acciones.size(); ++i)
    if (acciones[i].nombre == nombre) return static_cast<int>(i);
  ADD_FAILURE() << "no action " << nombre;
  return -1;
}

const AccionControl& Accion(const std::string& nombre) {
  return AccionesControles()[static_cast<std::size_t>(Fila(nombre))];
}

TEST(ControlsTable, EveryActionOfBothPlayersIsARow) {
  std::vector<std::string> nombres;
  for (const AccionControl& a : AccionesControles()) nombres.push_back(a.nombre);
  const std::vector<std::string> esperados = {
      "Accelerate",      "Brake/Reverse",   "Horizontal -", "Horizontal +",  "Turbo",
      "Pause",           "Camera",          "Camera Zoom",  "Accelerate P2", "Brake/Reverse P2",
      "Horizontal P2 -", "Horizontal P2 +", "Turbo P2",     "Pause P2",      "Camera P2",
      "Camera Zoom P2"};
  EXPECT_EQ(nombres, esperados);
  // The shipped bindings give every row a key and a pad button.
  const Bindings b = DefaultBindings();
  for (const AccionControl& a : AccionesControles()) {
    EXPECT_FALSE(TeclasDe(b, a).empty()) << a.nombre;
    EXPECT_FALSE(BotonesPadDe(b, a).empty()) << a.nombre;
  }
}

TEST(ControlsTable, AKeyOrPadButtonIsTakenOnlyByAnotherActionOfTheSamePlayer) {
  struct Caso {
    const char* accion;
    const char* tecla;  // Or a pad button, when `pad`.
    bool pad;
    const char* duena;  // The action that has it; "" for none.
  };
  const Caso casos[] = {
      {"Accelerate", "Space", false, "Turbo"},
      {"Horizontal +", "Left", false, "Horizontal -"},  // The axis's other side.
      {"Accelerate", "Up", false, ""},                  // Its own key.
      {"Accelerate", "L", false, ""},                   // Player 2's.
      {"Turbo P2", "Space", false, ""},                 // Player 1's.
      {"Turbo P2", "K", false, "Brake/Reverse P2"},
      {"Accelerate", "Q", false, ""},
      {"Accelerate", "B", true, "Brake/Reverse"},
      {"Camera", "Start", true, "Pause"},
      {"Accelerate P2", "B", true, "Brake/Reverse P2"},
      {"Accelerate", "LeftShoulder", true, ""},
  };
  const Bindings b = DefaultBindings();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.accion) + " " + c.tecla);
    const int fila = Fila(c.accion);
    const int otra = c.pad ? FilaConBotonPad(b, fila, c.tecla) : FilaConTecla(b, fila, c.tecla);
    EXPECT_EQ(otra, *c.duena ? Fila(c.duena) : -1);
  }
}

TEST(ControlsTable, AnActionGetsItsKeyInEveryBindingItFeeds) {
  Bindings b = DefaultBindings();
  PonerTecla(b, Accion("Turbo"), "Q");
  PonerBotonPad(b, Accion("Turbo"), "LeftShoulder");
  EXPECT_EQ(b.FindAxis("Turbo")->positive, std::vector<std::string>{"Q"});
  EXPECT_EQ(b.FindButton("Turbo")->keys, std::vector<std::string>{"Q"});
  EXPECT_EQ(b.FindButton("Turbo")->padButtons, (std::vector<PadButtonSource>{{0, "LeftShoulder"}}));
  PonerBotonPad(b, Accion("Horizontal P2 -"), "LeftShoulder");
  EXPECT_EQ(b.FindAxis("Horizontal P2")->padNegative,
            (std::vector<PadButtonSource>{{1, "LeftShoulder"}}));
  EXPECT_EQ(b.FindAxis("Horizontal P2")->padPositive,
            DefaultBindings().FindAxis("Horizontal P2")->padPositive);
  // Player 2's entries and the other side of the axis are left alone.
  EXPECT_EQ(*b.FindAxis("Turbo P2"), *DefaultBindings().FindAxis("Turbo P2"));
}

// The game from its title to the controls screen with keys only, saving to a scratch file.
struct Controls {
  Controls() {
    g.input().SetPlayersBindingsFile(archivo);
    RegisterLevelScenes(g.world(), LevelContentForTests());
    RegisterMenuScene(g.world(), LevelContentForTests());
    g.world().LoadSceneNow("Portada");
    g.Run(10);
    Key("Return");  // The title moves on at once.
    for (int i = 0; i < 200 && w().CurrentScene() != "Menu"; ++i) g.Run(1);
    g.Run(40);                                                                // The menu's fade-in.
    for (const char* k : {"Down", "Down", "Down", "Return"}) Key(k);          // OPTIONS
    for (const char* k : {"Down", "Down", "Down", "Down", "Return"}) Key(k);  // CONTROLS
  }
  World& w() { return g.world(); }
  void Key(const std::string& k) {
    g.input().PressKey(k);
    g.Run(1);
    g.input().ReleaseKey(k);
    g.Run(5);
  }
  void Pad(int pad, const std::string& b) {
    g.input().SetPadButton(pad, b, true);
    g.Run(1);
    g.input().SetPadButton(pad, b, false);
    g.Run(5);
  }
  // Taps the canvas point (from its centre, y up) of the 1280 x 720 screen.
  void Tap(Vec2 at) {
    const Vec2 screen(640 + at.x, 360 - at.y);
    g.input().Touch(0, TouchPhase::kBegan, screen);
    g.Run(1);
    g.input().Touch(0, TouchPhase::kEnded, screen);
    g.Run(5);
  }
  int Pantalla() { return w().Find("Camara")->Get<UIManager>()->estadoActual; }
  PantallaControles& Screen() { return *w().Find("Interfaz")->Get<PantallaControles>(); }
  std::string Mensaje() { return w().Find("Interfaz/ControlesMensaje")->Get<UiText>()->text; }
  std::string Teclas(const std::string& accion) {
    return w().Find("Interfaz/ControlTeclas" + std::to_string(Fila(accion)))->Get<UiText>()->text;
  }
  const Bindings& Vigentes() { return g.input().GetBindings(); }
  Bindings Guardadas() {
    const BindingsParse p = ReadBindingsFile(archivo);
    EXPECT_TRUE(p.Ok()) << p.error;
    return p.bindings;
  }

  testutil::ScratchDir scratch{"derrape-controls"};
  fs::path archivo = scratch.Path() / "derrape" / "bindings.json";
  GameWorld g;
};

TEST(ControlsScreen, OpensFromTheOptionsWithEveryRowAndTheBackKeyReturns) {
  Controls c;
  ASSERT_EQ(c.Pantalla(), pantalla::kControles);
  EXPECT_EQ(c.Teclas("Accelerate"), "Up, W");
  EXPECT_EQ(c.Teclas("Turbo P2"), "RightCtrl");
  EXPECT_EQ(
      c.w().Find("Interfaz/ControlPad" + std::to_string(Fila("Camera Zoom")))->Get<UiText>()->text,
      "RightShoulder");
  c.Key("Escape");
  EXPECT_EQ(c.Pantalla(), pantalla::kOpciones);
}

TEST(ControlsScreen, AKeyTakenByAnotherActionOfThePlayerIsRefusedWithAMessage) {
  Controls c;
  c.Key("Return");  // Accelerate, selected first.
  EXPECT_EQ(c.Screen().Esperando(), Fila("Accelerate"));
  c.Key("Space");
  EXPECT_EQ(c.Screen().Esperando(), -1);
  EXPECT_NE(c.Mensaje().find("\"Space\" IS TAKEN BY Turbo"), std::string::npos) << c.Mensaje();
  EXPECT_EQ(c.Vigentes(), DefaultBindings());
  EXPECT_EQ(c.Teclas("Accelerate"), "Up, W");
  EXPECT_FALSE(fs::exists(c.archivo));
  // Escape, waited for, is an answer too (Pause's, so refused): the screen stays.
  c.Key("Return");
  c.Key("Escape");
  EXPECT_EQ(c.Pantalla(), pantalla::kControles);
  EXPECT_NE(c.Mensaje().find("\"Escape\" IS TAKEN BY Pause"), std::string::npos) << c.Mensaje();
  // The same with a pad: B is Brake/Reverse's.
  c.Pad(0, "A");
  c.Pad(0, "B");
  EXPECT_NE(c.Mensaje().find("PAD BUTTON \"B\" IS TAKEN BY Brake/Reverse"), std::string::npos)
      << c.Mensaje();
  EXPECT_EQ(c.Vigentes(), DefaultBindings());
  // The pad's Back gives up the wait, and then steps back to the options.
  c.Pad(0, "A");
  c.Pad(0, "Back");
  EXPECT_EQ(c.Screen().Esperando(), -1);
  EXPECT_EQ(c.Pantalla(), pantalla::kControles);
  EXPECT_NE(c.Mensaje().find("Accelerate IS UNCHANGED"), std::string::npos) << c.Mensaje();
  c.Pad(0, "Back");
  EXPECT_EQ(c.Pantalla(), pantalla::kOpciones);
  EXPECT_EQ(c.Vigentes(), DefaultBindings());
}

TEST(ControlsScreen, ANewKeyIsInForceAtOnceAndSavedThenRestoreDefaultsBringsBackTheShippedOnes) {
  Controls c;
  // A file the players wrote by hand: its other entries stay through the screen's saves.
  fs::create_directories(c.archivo.parent_path());
  std::ofstream(c.archivo) << R"({"buttons": [{"button": "Submit", "keys": ["F"]}]})";
  c.Key("Return");
  c.Key("Q");
  EXPECT_EQ(c.Teclas("Accelerate"), "Q");
  EXPECT_NE(c.Mensaje().find("Accelerate: KEY \"Q\", SAVED"), std::string::npos) << c.Mensaje();
  EXPECT_EQ(c.Vigentes().FindAxis("Accelerate")->negative, std::vector<std::string>{"Q"});
  Bindings guardadas = c.Guardadas();
  ASSERT_NE(guardadas.FindAxis("Accelerate"), nullptr);
  EXPECT_EQ(guardadas.FindAxis("Accelerate")->negative, std::vector<std::string>{"Q"});
  ASSERT_NE(guardadas.FindButton("Submit"), nullptr);
  EXPECT_EQ(guardadas.FindButton("Submit")->keys, std::vector<std::string>{"F"});
  // The saved file over the shipped bindings, as the next start reads it, gives every action
  // what is in force now.
  Bindings leidas = DefaultBindings();
  leidas.Overlay(guardadas);
  for (const AccionControl& a : AccionesControles()) {
    EXPECT_EQ(TeclasDe(leidas, a), TeclasDe(c.Vigentes(), a)) << a.nombre;
    EXPECT_EQ(BotonesPadDe(leidas, a), BotonesPadDe(c.Vigentes(), a)) << a.nombre;
  }
  EXPECT_FALSE(fs::exists(AtomicScratchPath(c.archivo)));

  // A pad button for player 2's turbo, on pad 1 whichever pad pressed it.
  for (int i = 0; i < 4; ++i) c.Key("Down");  // Turbo, then over to player 2's column.
  c.Key("Right");
  ASSERT_EQ(c.w().App().SelectedElement(),
            "Interfaz/ControlFila" + std::to_string(Fila("Turbo P2")));
  c.Pad(0, "A");
  c.Pad(0, "LeftShoulder");
  EXPECT_EQ(c.Vigentes().FindButton("Turbo P2")->padButtons,
            (std::vector<PadButtonSource>{{1, "LeftShoulder"}}));
  EXPECT_EQ(c.Guardadas().FindAxis("Turbo P2")->padPositive,
            (std::vector<PadButtonSource>{{1, "LeftShoulder"}}));

  c.Tap({-180, -275});  // RESTORE DEFAULTS
  EXPECT_NE(c.Mensaje().find("DEFAULTS RESTORED, SAVED"), std::string::npos) << c.Mensaje();
  EXPECT_EQ(c.Teclas("Accelerate"), "Up, W");
  const Bindings fabrica = DefaultBindings();
  for (const AccionControl& a : AccionesControles()) {
    EXPECT_EQ(TeclasDe(c.Guardadas(), a), TeclasDe(fabrica, a)) << a.nombre;
    EXPECT_EQ(BotonesPadDe(c.Guardadas(), a), BotonesPadDe(fabrica, a)) << a.nombre;
  }
  EXPECT_EQ(c.Guardadas().FindButton("Submit")->keys, std::vector<std::string>{"F"});
}

TEST(ControlsScreen, AFailedSaveLeavesTheFileAsItWasAndSaysSo) {
  Controls c;
  fs::create_directories(c.archivo.parent_path());
  const std::string antes = R"({"buttons": [{"button": "Camera", "keys": ["V"]}]})";
  std::ofstream(c.archivo) << antes;
  fs::create_directories(AtomicScratchPath(c.archivo));  // The write cannot go through.
  c.Key("Return");
  c.Key("Q");
  EXPECT_NE(c.Mensaje().find("NOT SAVED"), std::string::npos) << c.Mensaje();
  EXPECT_TRUE(c.g.Logged("the bindings were not saved"));
  std::ifstream in(c.archivo);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), antes);
  // In force for this run all the same.
  EXPECT_EQ(c.Vigentes().FindAxis("Accelerate")->negative, std::vector<std::string>{"Q"});
}

TEST(ControlsScreen, AClickOrATouchChoosesARowAndGivesUpItsWait) {
  struct Tipo {
    const char* nombre;
    void (*pulsar)(Controls&, Vec2);  // A press at a canvas point (from the centre, y up).
  };
  const Tipo tipos[] = {
      {"touch", [](Controls& c, Vec2 at) { c.Tap(at); }},
      {"mouse",
       [](Controls& c, Vec2 at) {
         c.g.input().MoveMouse({640 + at.x, 360 - at.y});
         c.g.Run(1);
         c.g.input().SetMouseButton(0, true);
         c.g.Run(1);
         c.g.input().SetMouseButton(0, false);
         c.g.Run(5);
       }},
  };
  for (const Tipo& t : tipos) {
    SCOPED_TRACE(t.nombre);
    Controls c;
    t.pulsar(c, {320, 28});  // Player 2's "Horizontal P2 +" row.
    EXPECT_EQ(c.Screen().Esperando(), Fila("Horizontal P2 +"));
    EXPECT_NE(c.Mensaje().find("FOR Horizontal P2 +"), std::string::npos) << c.Mensaje();
    t.pulsar(c, {0, 0});  // Between the columns.
    EXPECT_EQ(c.Screen().Esperando(), -1);
    EXPECT_NE(c.Mensaje().find("Horizontal P2 + IS UNCHANGED"), std::string::npos) << c.Mensaje();
    EXPECT_EQ(c.Vigentes(), DefaultBindings());
    EXPECT_FALSE(fs::exists(c.archivo));
  }
}

TEST(ControlsScreen, WithNothingPressedTheWaitEndsAndTheKeysMoveOnAgain) {
  Controls c;
  c.Key("Return");
  c.Key("Down");  // Not a move: Down is the answer, and Brake/Reverse has it.
  EXPECT_EQ(c.w().App().SelectedElement(), "Interfaz/ControlFila0");
  c.Key("Return");
  c.g.Run(static_cast<int>(c.Screen().espera / kStep) + 2);
  EXPECT_EQ(c.Screen().Esperando(), -1);
  EXPECT_NE(c.Mensaje().find("NOTHING WAS PRESSED"), std::string::npos) << c.Mensaje();
  EXPECT_EQ(c.Vigentes(), DefaultBindings());
  EXPECT_FALSE(fs::exists(c.archivo));
  c.Key("Down");
  EXPECT_EQ(c.w().App().SelectedElement(), "Interfaz/ControlFila1");
}

TEST(ControlsScreen, TheNextRaceDrivesWithTheNewKey) {
  Controls c;
  c.Key("Return");
  c.Key("Q");  // Accelerate.
  ASSERT_EQ(c.Vigentes().FindAxis("Accelerate")->negative, std::vector<std::string>{"Q"});
  c.Key("Escape");  // The options,
  c.Key("Escape");  // the opening screen,
  ASSERT_EQ(c.Pantalla(), pantalla::kInicio);
  c.Key("Return");  // SINGLE PLAYER,
  c.Key("Return");  // level 1,
  c.Key("Down");    // START, below the car chooser.
  c.Key("Return");
  for (int i = 0; i < 800 && c.w().CurrentScene() != "Pista1"; ++i) c.g.Run(1);
  ASSERT_EQ(c.w().CurrentScene(), "Pista1");
  c.g.Run(250);  // The countdown.
  // The car logs "Acelerar" on every step it accelerates (it also creeps on by itself).
  auto acelerados = [&] {
    std::uint64_t n = 0;
    for (const LogEntry* e : c.w().GetLog().Entries())
      if (e->text == "Acelerar") n += e->repeats;
    return n;
  };
  const std::uint64_t antes = acelerados();
  c.g.input().PressKey("Up");  // Accelerate's old key.
  c.g.Run(50);
  c.g.input().ReleaseKey("Up");
  EXPECT_EQ(acelerados(), antes);
  c.g.input().PressKey("Q");
  c.g.Run(50);
  EXPECT_GE(acelerados(), antes + 45);
}

}  // namespace
