// The title through the real loop: its camera's zoom, the blinking "press" sprite, and any
// press of any device cutting the title short.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../GameWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/frontend/FadePrimera.h"
#include "game/frontend/scaleCanvas.h"
#include "game/level/PortadaEscena.h"
#include "game/menu/UIManagerAUX.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

// The game's own title scene, with a plain menu to move on to.
struct Title {
  // The title as the game builds it, on a screen of `w` x `h` pixels.
  explicit Title(int ancho = 1280, int alto = 720) {
    g.world().Scenes().AddBuilder("Menu", [](World& w) { w.CreateObject("Suelo"); });
    g.world().App().SetScreenSize(ancho, alto);
    RegisterPortadaScene(g.world());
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

TEST(Portada, TheTitleReadsWellOnWideAndUprightScreens) {
  // Upright screens get the upright canvas, scaled by scaleCanvas; on every shape the line
  // under the title is drawn at least 24 screen pixels high and nothing reaches past the
  // screen's sides.
  struct Caso {
    int w, h;
    Vec2 lienzo;
  };
  for (const Caso& c : {Caso{1280, 720, {1280, 720}}, Caso{720, 1280, {960, 1280}},
                        Caso{1920, 1080, {1280, 720}}, Caso{1080, 2400, {960, 1280}}}) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    Title t(c.w, c.h);
    t.g.Run(1, 1.0f / 60);
    Object* interfaz = t.g.world().Find("Interfaz");
    const auto* canvas = interfaz->Get<UiCanvas>();
    EXPECT_EQ(canvas->referenceSize, c.lienzo);
    EXPECT_EQ(interfaz->Get<scaleCanvas>() != nullptr, c.h > c.w);
    const Vec2 screen(static_cast<float>(c.w), static_cast<float>(c.h));
    const auto* linea = t.g.world().Find("Interfaz/Subtitulo")->Get<UiText>();
    EXPECT_GE(static_cast<float>(linea->fontSize) * canvas->CanvasScale(screen.x, screen.y), 24);
    for (const char* pieza : {"Titulo", "Subtitulo"}) {
      Vec2 topLeft, size;
      ElementScreenBox(*t.g.world().Find(std::string("Interfaz/") + pieza)->Get<UiElement>(),
                       screen, topLeft, size);
      EXPECT_GE(topLeft.x, 0) << pieza;
      EXPECT_LE(topLeft.x + size.x, screen.x) << pieza;
      EXPECT_GE(topLeft.y, 0) << pieza;
      EXPECT_LE(topLeft.y + size.y, screen.y) << pieza;
    }
    EXPECT_FALSE(t.g.Logged("not registered"));
  }
}

TEST(UIManagerAUX, TheQuitFadeCoversTheTitlesCanvasToo) {
  // The canvas is drawn after the sprites: the black sprite of the quit fade alone would leave
  // the title and its line bright. Some whole-screen image drawn over them must be at least as
  // dark as the sprite all the way to black.
  for (bool vertical : {false, true}) {
    SCOPED_TRACE(vertical ? "upright" : "wide");
    Title t(vertical ? 720 : 1280, vertical ? 1280 : 720);
    t.g.Run(100, 1.0f / 32);  // Both fade-ins are over.
    t.g.input().PressKey("Escape");
    t.g.Run(1, 1.0f / 32);
    t.g.input().ReleaseKey("Escape");
    auto* aux = t.g.world().Find("Camara")->Get<UIManagerAUX>();
    ASSERT_TRUE(aux->fadeOut);
    const Sprite* negro = t.g.world().Find("Camara/Negro")->Get<Sprite>();
    Object* interfaz = t.g.world().Find("Interfaz");
    // The pieces drawn on the canvas after the title's line, in drawing (hierarchy) order.
    std::vector<const UiImage*> encima;
    bool pasado = false;
    for (const auto& hijo : interfaz->Children()) {
      if (pasado) {
        if (const auto* img = hijo->Get<UiImage>(); img && img->size.x >= 2000) {
          encima.push_back(img);
        }
      }
      if (hijo->Name() == "Subtitulo") pasado = true;
    }
    ASSERT_FALSE(encima.empty());
    for (int i = 0; i < 30 && !t.g.world().App().QuitRequested(); ++i) {
      float cubre = 0;
      for (const UiImage* img : encima) {
        if (img->visible && img->GetObject().ActiveInHierarchy() && !img->picture)
          cubre = std::max(cubre, img->color.a);
      }
      EXPECT_GE(cubre + 1e-4f, std::min(negro->color.a, 1.0f)) << "frame " << i;
      t.g.Run(1, 1.0f / 32);
    }
    EXPECT_TRUE(t.g.world().App().QuitRequested());
  }
}
