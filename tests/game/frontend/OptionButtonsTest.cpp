// The option buttons through the real loop: the canvas scaled for an upright screen, the two
// icons of the full-screen option, and the sound and full-screen toggles of SonidoBoton.
#include <gtest/gtest.h>

#include <string>

#include "../GameWorld.h"
#include "engine/audio/Sound.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "game/frontend/scaleCanvas.h"
#include "game/state/EstadoJuego.h"

using namespace derrape;
using namespace derrape::testing;

TEST(scaleCanvas, TheCanvasFitsALayoutMadeFor960By1280) {
  struct Caso {
    int w, h;
    float factor;  // The canvas' scale factor afterwards (0.3: the scene's, left alone).
    float ratio;
  };
  const Caso casos[] = {{960, 1280, 0.3f, 1.0f},       {1920, 1280, 1.0f, 1.0f},
                        {480, 1280, 0.5f, 0.5f},       {720, 1280, 0.75f, 0.75f},
                        {1280, 720, 0.5625f, 0.5625f}, {1920, 2560, 2.0f, 2.0f}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    GameWorld g;
    g.world().App().SetScreenSize(c.w, c.h);
    g.Build(R"({"objects": [{"name": "Interfaz", "components": [
      {"type": "UiCanvas", "referenceSize": [960, 1280], "scaleFactor": 0.3},
      {"type": "scaleCanvas"}]}]})");
    // Scaled when made, before anything starts.
    auto* canvas = g.world().Find("Interfaz")->Get<UiCanvas>();
    EXPECT_FLOAT_EQ(canvas->scaleFactor, c.factor);
    EXPECT_FLOAT_EQ(g.world().Find("Interfaz")->Get<scaleCanvas>()->scaleRatio, c.ratio);
    EXPECT_FLOAT_EQ(canvas->CanvasScale(static_cast<float>(c.w), static_cast<float>(c.h)),
                    c.factor);
  }
}

TEST(scaleCanvas, TheFirstOneMadeIsTheInstanceUntilItGoes) {
  GameWorld g;
  g.Build(R"({"objects": [
    {"name": "A", "components": [{"type": "UiCanvas"}, {"type": "scaleCanvas"}]},
    {"name": "B", "components": [{"type": "UiCanvas"}, {"type": "scaleCanvas"}]},
    {"name": "C", "components": [{"type": "scaleCanvas"}]}]})");
  EXPECT_EQ(scaleCanvas::instance, g.world().Find("A")->Get<scaleCanvas>());
  EXPECT_TRUE(g.Logged("no UiCanvas on the object"));
  g.world().Destroy(*g.world().Find("A"));
  g.Run(1);
  EXPECT_EQ(scaleCanvas::instance, nullptr);
}

namespace {

// An options screen: the full-screen button with its icon and SonidoBoton, the sound button
// with its icon, and a button that only plays its own sound.
struct Opciones {
  explicit Opciones(bool sonido, bool pantallaCompleta) {
    g.world().App().SetFullScreen(pantallaCompleta);
    g.Build(std::string(R"({"objects": [
      {"name": "EstadoJuego", "components": [{"type": "Sound", "clip": "musica"},
        {"type": "EstadoJuego", "sonido": )") +
            (sonido ? "true" : "false") + R"(}]},
      {"name": "Interfaz", "components": [{"type": "UiCanvas"}], "children": [
        {"name": "Full", "components": [{"type": "UiImage"}, {"type": "Button"},
          {"type": "CambiaFull", "full": "icono_pantalla_completa", "window": "icono_ventana"},
          {"type": "SonidoBoton", "accion": "Fullscreen"}]},
        {"name": "Sonido", "components": [{"type": "UiImage"}, {"type": "Button"},
          {"type": "CambiaSonido", "sonidosi": "icono_sonido_on", "sonidono": "icono_sonido_off"},
          {"type": "SonidoBoton", "accion": "CambiaSonido"}]},
        {"name": "Clic", "components": [{"type": "UiImage"}, {"type": "Button"},
          {"type": "Sound", "clip": "click"}, {"type": "SonidoBoton", "accion": "Sonido"}]}
      ]}]})");
    g.Run(1);
    estado = g.world().Find("EstadoJuego")->Get<EstadoJuego>();
  }
  std::string Icono(const char* boton) {
    const Picture* p = g.world().Find(std::string("Interfaz/") + boton)->Get<UiImage>()->picture;
    return p ? p->name : "";
  }
  void Click(const char* boton) {
    ASSERT_TRUE(g.world().Find(std::string("Interfaz/") + boton)->Get<Button>()->Click());
    g.Run(1);
  }
  GameWorld g;
  EstadoJuego* estado = nullptr;
};

}  // namespace

TEST(CambiaFull, TheIconShowsWhatAClickSwitchesTo) {
  // At the start a full screen shows the window icon, a window the full-screen one; after each
  // click the icon follows the new mode the same way (the application reports it at once).
  struct Caso {
    bool completa;
    const char* alEmpezar;
    const char* trasClic;
    const char* trasDosClics;
  };
  const Caso casos[] = {
      {true, "icono_ventana", "icono_pantalla_completa", "icono_ventana"},
      {false, "icono_pantalla_completa", "icono_ventana", "icono_pantalla_completa"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.completa);
    Opciones o(true, c.completa);
    EXPECT_EQ(o.Icono("Full"), c.alEmpezar);
    o.Click("Full");
    EXPECT_EQ(o.g.world().App().FullScreen(), !c.completa);
    EXPECT_EQ(o.Icono("Full"), c.trasClic);
    o.Click("Full");
    EXPECT_EQ(o.g.world().App().FullScreen(), c.completa);
    EXPECT_EQ(o.Icono("Full"), c.trasDosClics);
  }
}

TEST(SonidoBoton, TogglesTheSoundWithTheMusicAndShowsIt) {
  Opciones o(false, false);
  Sound* musica = o.g.world().Find("EstadoJuego")->Get<Sound>();
  EXPECT_EQ(o.Icono("Sonido"), "icono_sonido_off");
  o.Click("Sonido");
  EXPECT_TRUE(o.estado->EsSonido());
  EXPECT_TRUE(musica->IsPlaying());
  EXPECT_EQ(o.Icono("Sonido"), "icono_sonido_on");
  o.Click("Sonido");
  EXPECT_FALSE(o.estado->EsSonido());
  EXPECT_FALSE(musica->IsPlaying());
  EXPECT_EQ(o.Icono("Sonido"), "icono_sonido_off");
}

TEST(SonidoBoton, ItsOwnSoundPlaysOnlyWithTheSoundOn) {
  for (bool sonido : {false, true}) {
    SCOPED_TRACE(sonido);
    Opciones o(sonido, false);
    o.Click("Clic");
    EXPECT_EQ(o.g.world().Find("Interfaz/Clic")->Get<Sound>()->IsPlaying(), sonido);
  }
}

TEST(SonidoBoton, AnUnknownActionIsRefusedByTheLoader) {
  GameWorld g;
  EXPECT_THROW(g.Build(R"({"objects": [{"name": "B", "components": [
        {"type": "SonidoBoton", "accion": "Volumen"}]}]})"),
               std::exception);
}
