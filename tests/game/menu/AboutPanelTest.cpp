// The options' ABOUT panel with keys and pads, in the real menu: shown, it holds the selection;
// the back key, Return or A closes it without leaving the options, and the selection goes back
// to the ABOUT button.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../LevelRun.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSelection.h"
#include "game/menu/UIManager.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

struct Opciones {
  Opciones() {
    RegisterMenuScene(g.world(), LevelContentForTests());
    g.world().LoadSceneNow("Menu");
    g.Run(1);
    manager = g.world().Find("Camara")->Get<UIManager>();
    seleccion = g.world().Find("Interfaz/Seleccion")->Get<UiSelection>();
    panel = g.world().Find("Interfaz/Encima/Acerca");
    acerca = g.world().Find("Interfaz/OpcionAcerca");
    manager->CambiaEstado(3);
    g.Run(30);
  }
  void Pulsar(const std::function<void(Input&, bool)>& pulsar) {
    pulsar(g.input(), true);
    g.Run(1);
    pulsar(g.input(), false);
    g.Run(1);
  }
  static void Tecla(Input& in, const char* tecla, bool d) {
    d ? in.PressKey(tecla) : in.ReleaseKey(tecla);
  }
  // ABOUT chosen with the keys.
  void Abrir() {
    ASSERT_TRUE(seleccion->Select(acerca));
    Pulsar([](Input& in, bool d) { Tecla(in, "Return", d); });
    ASSERT_TRUE(panel->ActiveInHierarchy());
  }

  GameWorld g;
  UIManager* manager = nullptr;
  UiSelection* seleccion = nullptr;
  Object* panel = nullptr;
  Object* acerca = nullptr;
};

}  // namespace

TEST(PanelEncima, TheAboutPanelClosesOnBackReturnOrAAndTheOptionsStay) {
  struct Caso {
    const char* nombre;
    std::function<void(Input&, bool)> pulsar;
  };
  const Caso casos[] = {
      {"Escape", [](Input& in, bool d) { Opciones::Tecla(in, "Escape", d); }},
      {"Backspace", [](Input& in, bool d) { Opciones::Tecla(in, "Backspace", d); }},
      {"phone back", [](Input& in, bool d) { Opciones::Tecla(in, "AcBack", d); }},
      {"pad B", [](Input& in, bool d) { in.SetPadButton(0, "B", d); }},
      {"pad Back", [](Input& in, bool d) { in.SetPadButton(0, "Back", d); }},
      {"Return", [](Input& in, bool d) { Opciones::Tecla(in, "Return", d); }},
      {"pad A", [](Input& in, bool d) { in.SetPadButton(0, "A", d); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Opciones o;
    o.Abrir();
    // Shown, the panel holds the selection: the keys do not wander to the buttons under it.
    EXPECT_EQ(o.seleccion->Selected(), o.panel);
    o.Pulsar([](Input& in, bool d) { Opciones::Tecla(in, "Down", d); });
    EXPECT_EQ(o.seleccion->Selected(), o.panel);
    o.Pulsar(c.pulsar);
    EXPECT_FALSE(o.panel->ActiveInHierarchy());
    EXPECT_FALSE(o.g.world().Find("Interfaz/Encima/AcercaTexto")->ActiveInHierarchy());
    EXPECT_EQ(o.manager->estadoActual, 3) << "the same press left the options";
    EXPECT_EQ(o.seleccion->Selected(), o.acerca);
    EXPECT_FALSE(o.g.world().App().QuitRequested());
    // The next back press steps back as ever.
    o.Pulsar([](Input& in, bool d) { Opciones::Tecla(in, "Escape", d); });
    EXPECT_EQ(o.manager->estadoActual, 0);
  }
}

TEST(PanelEncima, AClickOnThePanelClosesItAndTheSelectionGoesBackToAbout) {
  Opciones o;
  o.Abrir();
  ASSERT_TRUE(o.panel->Get<Button>()->Click());
  o.g.Run(1);
  EXPECT_FALSE(o.panel->ActiveInHierarchy());
  EXPECT_EQ(o.seleccion->Selected(), o.acerca);
  EXPECT_EQ(o.manager->estadoActual, 3);
}

TEST(PanelEncima, LeavingTheOptionsWhileThePanelIsShownClosesIt) {
  // The pointer reaches BACK beside the panel: the options open again without it.
  Opciones o;
  o.Abrir();
  ASSERT_TRUE(o.g.world().Find("Interfaz/OpcionesAtras")->Get<Button>()->Click());
  o.g.Run(2);
  EXPECT_EQ(o.manager->estadoActual, 0);
  EXPECT_FALSE(o.panel->ActiveInHierarchy());
  EXPECT_FALSE(o.g.world().Find("Interfaz/Encima/AcercaTexto")->ActiveInHierarchy());
  o.manager->CambiaEstado(3);
  o.g.Run(2);
  EXPECT_FALSE(o.panel->ActiveInHierarchy());
}
