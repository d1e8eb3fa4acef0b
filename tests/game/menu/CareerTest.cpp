// The career end to end through the real loop, as a player would go through it with one kind
// of input only (keys, a pad, or touches): the title skipped, the menu, the Rookie series,
// level 1, a car, start, "Inicio", the race driven by the autopilot, "Inicio", and the menu
// again at its return screen with level 1 completed and stored and level 2 open.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../LevelRun.h"
#include "engine/input/Input.h"
#include "engine/store/Store.h"
#include "engine/ui/UiText.h"
#include "game/menu/UIManager.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

struct Career {
  Career() {
    RegisterLevelScenes(g.world(), LevelContentForTests());
    RegisterMenuScene(g.world(), LevelContentForTests());
    g.world().LoadSceneNow("Portada");
    g.Run(10);
  }
  World& w() { return g.world(); }
  bool RunUntil(const std::string& scene, int frames, Autopilot* pilot = nullptr) {
    for (int i = 0; i < frames && w().CurrentScene() != scene; ++i) {
      if (pilot) pilot->Drive(w());
      w().RunFrame(kStep);
    }
    return w().CurrentScene() == scene;
  }
  // One press: down for a frame, up the next, then a few frames for the menu to follow.
  void Press(const std::function<void(bool)>& set) {
    set(true);
    g.Run(1);
    set(false);
    g.Run(5);
  }
  UIManager* Manager() { return w().Find("Camara")->Get<UIManager>(); }
  EstadoJuego& Estado() { return *w().Find("EstadoJuego")->Get<EstadoJuego>(); }

  GameWorld g;
};

struct Kind {
  const char* name;
  std::function<void(Career&)> submit;     // Presses the selected button (or taps it, see tap).
  std::function<void(Career&)> down;       // Moves the selection down.
  std::function<void(Career&)> right;      // Moves the selection right.
  std::function<void(Career&, Vec2)> tap;  // Touch only: taps the canvas point (from centre).
};

void Key(Career& c, const char* key) {
  c.Press([&](bool d) { d ? c.g.input().PressKey(key) : c.g.input().ReleaseKey(key); });
}
void Pad(Career& c, const char* button) {
  c.Press([&](bool d) { c.g.input().SetPadButton(0, button, d); });
}
void Tap(Career& c, Vec2 at) {
  const Vec2 screen(640 + at.x, 360 - at.y);  // 1280 x 720, canvas y up, screen y down.
  c.g.input().Touch(0, TouchPhase::kBegan, screen);
  c.g.Run(1);
  c.g.input().Touch(0, TouchPhase::kEnded, screen);
  c.g.Run(5);
}

}  // namespace

TEST(Career, OneKindOfInputTakesANewPlayerThroughTheFirstLevelAndBack) {
  const Kind kinds[] = {
      {"keys", [](Career& c) { Key(c, "Return"); }, [](Career& c) { Key(c, "Down"); },
       [](Career& c) { Key(c, "Right"); }, nullptr},
      {"pad", [](Career& c) { Pad(c, "A"); }, [](Career& c) { Pad(c, "DpadDown"); },
       [](Career& c) { Pad(c, "DpadRight"); }, nullptr},
      {"touch", nullptr, nullptr, nullptr, Tap},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    Career c;
    // The title moves on at the first press, long before its 20 s.
    if (k.tap) {
      k.tap(c, {0, 0});
    } else {
      k.submit(c);
    }
    ASSERT_TRUE(c.RunUntil("Menu", 150));
    c.g.Run(40);  // The menu's fade-in.
    ASSERT_EQ(c.Manager()->estadoActual, 0);

    if (k.tap) {
      k.tap(c, {0, 120});  // SINGLE PLAYER
      ASSERT_EQ(c.Manager()->estadoActual, 1);
      k.tap(c, {-440, 175});  // Level 1
      ASSERT_EQ(c.Manager()->estadoActual, 2);
      k.tap(c, {-200, 175});  // The previous car: the last one.
      EXPECT_EQ(c.Estado().cocheSeleccionado, c.Estado().totalCoches - 1);
      k.tap(c, {200, 175});  // The next one: the first again.
      k.tap(c, {0, -190});   // START
    } else {
      k.submit(c);  // SINGLE PLAYER is selected first.
      ASSERT_EQ(c.Manager()->estadoActual, 1);
      k.submit(c);  // Level 1 is selected first.
      ASSERT_EQ(c.Manager()->estadoActual, 2);
      k.submit(c);  // The previous car is selected first: the last one.
      EXPECT_EQ(c.Estado().cocheSeleccionado, c.Estado().totalCoches - 1);
      k.right(c);  // The next car: the first again.
      k.submit(c);
      k.down(c);  // START, below the choosers.
      k.submit(c);
    }
    EXPECT_EQ(c.Estado().cocheSeleccionado, 0);
    ASSERT_TRUE(c.RunUntil("Inicio", 200));
    ASSERT_TRUE(c.RunUntil("Pista1", 400));

    Autopilot pilot;
    ASSERT_TRUE(c.RunUntil("Menu", 20000, &pilot));
    c.g.Run(2);
    EXPECT_EQ(c.Manager()->estadoActual, 6);
    EXPECT_TRUE(c.Estado().completados[0]);
    EXPECT_FALSE(c.Estado().bloqueados[1]);
    EXPECT_EQ(c.w().GetStore().Get("Nivel0"), 1);
    EXPECT_EQ(c.Estado().cocheSeleccionado, 0);  // Kept.
    EXPECT_EQ(c.w().Find("Interfaz/Nivel2Texto")->Get<UiText>()->color, (Color{0, 0, 0, 1}));
    EXPECT_EQ(c.w().Find("Interfaz/VueltaProgreso")->Get<UiText>()->text, "PROGRESS 2%");
  }
}
