// The title through the real loop: its camera's zoom, the blinking "press" sprite, and any
// press of any device cutting the title short.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../GameWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "game/frontend/FadePrimera.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

// The game's own title scene, with a plain menu to move on to.
struct Title {
  Title() {
    g.world().Scenes().AddBuilder("Menu", [](World& w) { w.CreateObject("Suelo"); });
    g.world().LoadSceneNow("Portada");
  }
  Camera* Cam() { return g.world().Find("Camara")->Get<Camera>(); }
  GameWorld g;
};

}  // namespace

TEST(tituloPresentacion, TheZoomTakes45FramesWhateverTheFrameRate) {
  for (float dt : {1.0f / 30, 1.0f / 60, 1.0f / 144}) {
    SCOPED_TRACE(dt);
    Title t;
    t.g.Run(1, dt);  // Started: 0.5, then the first frame's step.
    EXPECT_FLOAT_EQ(t.Cam()->size, 0.55f);
    t.g.Run(43, dt);
    EXPECT_LT(t.Cam()->size, 2.75f);
    t.g.Run(1, dt);
    EXPECT_FLOAT_EQ(t.Cam()->size, 2.75f);
    t.g.Run(20, dt);
    EXPECT_FLOAT_EQ(t.Cam()->size, 2.75f);
  }
}

TEST(pressParpadea, HalfASecondOnHalfASecondOff) {
  Title t;
  Sprite* press = t.g.world().Find("Aviso/Pulsa")->Get<Sprite>();
  // Frame times of 1/32 s: 3.125 hundredths each, exact in binary.
  struct Caso {
    int frames;  // Run before looking.
    bool visible;
  };
  const Caso casos[] = {{1, true}, {14, true}, {2, false}, {14, false}, {1, true}};
  for (const Caso& c : casos) {
    t.g.Run(c.frames, 1.0f / 32);
    EXPECT_EQ(press->visible, c.visible) << "after " << c.frames << " more frames";
  }
}

TEST(FadePrimera, AnyPressOfAnyDeviceStartsTheFadeToTheMenuAtOnce) {
  struct Caso {
    const char* nombre;
    std::function<void(Input&, bool)> pulsar;
  };
  const Caso casos[] = {
      {"key", [](Input& in, bool d) { d ? in.PressKey("Q") : in.ReleaseKey("Q"); }},
      {"mouse", [](Input& in, bool d) { in.SetMouseButton(0, d); }},
      {"pad", [](Input& in, bool d) { in.SetPadButton(0, "Start", d); }},
      {"touch",
       [](Input& in, bool d) {
         in.Touch(0, d ? TouchPhase::kBegan : TouchPhase::kEnded, Vec2(300, 300));
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Title t;
    t.g.Run(10, 1.0f / 32);
    FadePrimera* fade = t.g.world().Find("Camara")->Get<FadePrimera>();
    ASSERT_FALSE(fade->fadeOut);
    c.pulsar(t.g.input(), true);
    t.g.Run(1, 1.0f / 32);
    c.pulsar(t.g.input(), false);
    EXPECT_TRUE(fade->fadeOut);
    EXPECT_EQ(fade->escenaSalida, "Menu");
    t.g.Run(70, 1.0f / 32);  // The fade-out at 0.5 a second: 2 s.
    EXPECT_EQ(t.g.world().CurrentScene(), "Menu");
  }
}

TEST(FadePrimera, LeftAloneTheTitleStillStaysItsTime) {
  Title t;
  t.g.Run(600, 1.0f / 32);  // 18.75 s.
  EXPECT_EQ(t.g.world().CurrentScene(), "Portada");
  EXPECT_FALSE(t.g.world().Find("Camara")->Get<FadePrimera>()->fadeOut);
}
