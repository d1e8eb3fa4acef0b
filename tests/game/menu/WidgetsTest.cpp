// The menu widgets through the real loop, driven by the pointer: the sprite buttons that sink
// while pressed, the pressed offset of a UI image, the shared highlight, the turning image, the
// buttons that show and hide an object, the demo's score line, and the two-state sprite screen
// manager's key rules.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../GameWorld.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSelection.h"
#include "engine/ui/UiText.h"
#include "game/hud/UIComponent.h"
#include "game/menu/GUIBoton.h"
#include "game/menu/MostrarOcultarObjeto.h"
#include "game/menu/RotarUIImage.h"
#include "game/menu/UIButton.h"
#include "game/menu/UIManager.h"
#include "game/menu/UIManagerAUX.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

// A 1280 x 720 screen seen by an orthographic camera of size 5 at (0, 0, -10): 72 pixels a
// world unit, the world's origin at the screen's centre.
Vec2 Pixel(Vec3 world) { return Vec2(640 + 72 * world.x, 360 - 72 * world.y); }

void Press(GameWorld& g, Vec2 at) {
  g.input().MoveMouse(at);
  g.input().SetMouseButton(0, true);
  g.Run(1);
}

void Release(GameWorld& g) {
  g.input().SetMouseButton(0, false);
  g.Run(1);
}

// A menu of three screens and one sprite button in front of its camera.
struct SpriteMenu {
  SpriteMenu(const char* tipo, int accion) {
    g.Build(std::string(R"({"objects": [
      {"name": "Camara", "tag": "MainCamera", "position": [0, 0, -10], "components": [
        {"type": "Camera", "orthographic": true, "size": 5},
        {"type": "UIManager", "EscenasObjetos": [["Interfaz/P0"], ["Interfaz/P1"], ["Interfaz/P2"]]}]},
      {"name": "Interfaz", "components": [{"type": "UiCanvas"}], "children": [
        {"name": "P0", "components": [{"type": "UiImage"}, {"type": "UIMover"}]},
        {"name": "P1", "components": [{"type": "UiImage"}, {"type": "UIMover"}]},
        {"name": "P2", "components": [{"type": "UiImage"}, {"type": "UIMover"}]}]},
      {"name": "Boton", "components": [
        {"type": "Sprite", "picture": "boton_pequeno"},
        {"type": "UIComponent", "posVisible": [2, 1, 10], "visible": true},
        {"type": ")") +
            tipo + R"(", "sprenabled": "boton", "sprdisabled": "boton_hecho",
         "Estado": 2, "Accion": )" +
            std::to_string(accion) + "}]}]}");
    g.Run(2);
    manager = g.world().Find("Camara")->Get<UIManager>();
    boton = g.world().Find("Boton");
  }
  Vec3 Where() const { return boton->GetTransform().Position(); }
  GameWorld g;
  UIManager* manager = nullptr;
  Object* boton = nullptr;
};

}  // namespace

TEST(UIButton, SinksWhilePressedAndOpensItsScreenOnlyWhenEnabledWithAccion0) {
  const Vec3 reposo(2, 1, 0);
  const Vec3 hundido = reposo + Vec3(0.025f, -0.025f, 0);
  struct Caso {
    const char* tipo;
    bool activo;
    int accion;
    int pantalla;  // Shown after the release.
  };
  const Caso casos[] = {{"UIButton", true, 0, 2},
                        {"UIButton", false, 0, 0},
                        {"UIButton", true, 1, 0},
                        {"UIButtonCarrera", true, 0, 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " activo " + std::to_string(c.activo) + " accion " +
                 std::to_string(c.accion));
    SpriteMenu m(c.tipo, c.accion);
    BotonSprite* boton = c.tipo == std::string("UIButton")
                             ? static_cast<BotonSprite*>(m.boton->Get<UIButton>())
                             : static_cast<BotonSprite*>(m.boton->Get<UIButtonCarrera>());
    ASSERT_NE(boton, nullptr);
    EXPECT_TRUE(boton->Activo);
    boton->SetEnabled(c.activo);
    EXPECT_EQ(m.boton->Get<Sprite>()->picture->name, c.activo ? "boton" : "boton_hecho");
    ASSERT_EQ(m.Where(), reposo);

    Press(m.g, Pixel(reposo));
    EXPECT_EQ(m.Where(), hundido);  // A disabled button still sinks.
    m.g.Run(5);                     // Held: it stays down.
    EXPECT_EQ(m.Where(), hundido);
    EXPECT_EQ(m.manager->estadoActual, 0);
    Release(m.g);
    EXPECT_EQ(m.Where(), reposo);
    EXPECT_EQ(m.manager->estadoActual, c.pantalla);
  }
}

TEST(UIButton, APressBesideItOrAReleaseElsewhereOfAPressBesideItDoNothing) {
  SpriteMenu m("UIButton", 0);
  Press(m.g, Pixel({4, 1, 0}));
  EXPECT_EQ(m.Where(), Vec3(2, 1, 0));
  Release(m.g);
  EXPECT_EQ(m.manager->estadoActual, 0);
  // Pressed on it and let go beside it: the release still counts.
  Press(m.g, Pixel({2, 1, 0}));
  m.g.input().MoveMouse(Pixel({4, 1, 0}));
  Release(m.g);
  EXPECT_EQ(m.manager->estadoActual, 2);
}

TEST(UIButton, AFingerPressesItToo) {
  SpriteMenu m("UIButton", 0);
  m.g.input().Touch(3, TouchPhase::kBegan, Pixel({2, 1, 0}));
  m.g.Run(1);
  EXPECT_EQ(m.Where(), Vec3(2, 1, 0) + Vec3(0.025f, -0.025f, 0));
  m.g.input().Touch(3, TouchPhase::kEnded, Pixel({2, 1, 0}));
  m.g.Run(1);
  EXPECT_EQ(m.Where(), Vec3(2, 1, 0));
  EXPECT_EQ(m.manager->estadoActual, 2);
}

namespace {

// A canvas of the screen's size with two buttons, A left and B right of the centre, and the
// scene's selection.
struct Canvas {
  explicit Canvas(const std::string& extraB = "") {
    g.Build(R"({"objects": [
      {"name": "Interfaz", "components": [{"type": "UiCanvas"}], "children": [
        {"name": "A", "components": [{"type": "UiImage", "position": [-200, 0]},
          {"type": "Button"}, {"type": "HighlightFix"}]},
        {"name": "B", "components": [{"type": "UiImage", "position": [200, 50]},
          {"type": "Button"}, {"type": "HighlightFix"})" +
            extraB + R"(]},
        {"name": "Seleccion", "components": [{"type": "UiSelection", "first": "Interfaz/A"}]}]}]})");
    g.Run(1);
    seleccion = g.world().Find("Interfaz/Seleccion")->Get<UiSelection>();
    a = g.world().Find("Interfaz/A")->Get<Button>();
    b = g.world().Find("Interfaz/B")->Get<Button>();
  }
  GameWorld g;
  UiSelection* seleccion = nullptr;
  Button* a = nullptr;
  Button* b = nullptr;
};

}  // namespace

TEST(HighlightFix, PointerAndKeysShareOneHighlight) {
  Canvas c;
  ASSERT_TRUE(c.a->Selected());
  c.g.input().MoveMouse({840, 310});  // Over B.
  c.g.Run(2);
  EXPECT_TRUE(c.b->Highlighted());
  EXPECT_TRUE(c.b->Selected());
  EXPECT_FALSE(c.a->Selected());
  // The keys take the selection back: B loses its hover look though the pointer stays.
  c.seleccion->Select(&c.a->GetObject());
  c.g.Run(1);
  EXPECT_TRUE(c.a->Selected());
  EXPECT_FALSE(c.b->Highlighted());
  EXPECT_FALSE(c.b->Selected());
}

TEST(GUIBoton, TheImageShiftsBy10WhileHeldAndComesBack) {
  Canvas c(R"(, {"type": "GUIBoton", "posVisible": [200, 50, 0]})");
  UiImage* imagen = c.g.world().Find("Interfaz/B")->Get<UiImage>();
  Press(c.g, {840, 310});
  EXPECT_EQ(imagen->position, Vec2(210, 60));
  c.g.Run(3);
  EXPECT_EQ(imagen->position, Vec2(210, 60));
  Release(c.g);
  EXPECT_EQ(imagen->position, Vec2(200, 50));
  c.g.world().Find("Interfaz/B")->Get<GUIBoton>()->CambiarVisibilidasd(false);
  EXPECT_FALSE(imagen->visible);
}

TEST(RotarUIImage, TurnsCounterClockwiseAtItsSpeed) {
  struct Caso {
    const char* campos;
    float grados;  // After one second.
  };
  const Caso casos[] = {{"", 10}, {R"(, "velocidad": 90)", 90}, {R"(, "velocidad": -45)", -45}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.campos);
    GameWorld g;
    g.Build(std::string(R"({"objects": [{"name": "I", "components": [{"type": "UiImage"},
      {"type": "RotarUIImage")") +
            c.campos + "}]}]}");
    g.Run(50, 0.02f);
    EXPECT_NEAR(g.world().Find("I")->Get<RotarUIImage>()->angulo, c.grados, 1e-3);
    EXPECT_NEAR(g.world().Find("I")->Get<UiImage>()->rotation, c.grados, 1e-3);
  }
}

TEST(MostrarOcultarObjeto, ItsButtonsShowAndHideTheObject) {
  GameWorld g;
  g.Build(R"({"objects": [
    {"name": "Panel", "active": false},
    {"name": "Mostrar", "components": [{"type": "Button"},
      {"type": "MostrarOcultarObjeto", "accion": "mostrar", "objeto": "Panel"}]},
    {"name": "Ocultar", "components": [{"type": "Button"},
      {"type": "MostrarOcultarObjeto", "accion": "ocultar", "objeto": "Panel"}]}]})");
  g.Run(1);
  // An inactive object is not found by name: take it from the button.
  Object* panel = g.world().Find("Mostrar")->Get<MostrarOcultarObjeto>()->objeto;
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->ActiveSelf());
  for (const auto& [boton, activo] : {std::pair{"Mostrar", true}, std::pair{"Ocultar", false},
                                      std::pair{"Ocultar", false}, std::pair{"Mostrar", true}}) {
    SCOPED_TRACE(boton);
    ASSERT_TRUE(g.world().Find(boton)->Get<Button>()->Click());
    EXPECT_EQ(panel->ActiveSelf(), activo);
  }
  EXPECT_THROW(g.Build(R"({"objects": [{"name": "X", "components": [{"type": "Button"},
    {"type": "MostrarOcultarObjeto", "accion": "borrar"}]}]})"),
               std::exception);
}

TEST(colorDemo, TheScoreLineReadsScore) {
  GameWorld g;
  g.Build(R"({"objects": [{"name": "T", "components": [{"type": "UiText", "text": "?"},
    {"type": "colorDemo", "txt": "T"}]}, {"name": "Sin", "components": [{"type": "colorDemo"}]}]})");
  g.Run(1);
  UiText* t = g.world().Find("T")->Get<UiText>();
  EXPECT_EQ(t->text, "Score : ");
  t->text = "123";
  g.Run(1);
  EXPECT_EQ(t->text, "Score : ");
  EXPECT_EQ(g.CountLogged("txt is not set"), 1);
}

namespace {

// A sprite screen of two states behind its black overlay: A on screen 0, B on screen 1.
struct Aux {
  Aux() {
    g.Build(R"({"objects": [
      {"name": "EstadoJuego", "components": [{"type": "EstadoJuego"}]},
      {"name": "Camara", "tag": "MainCamera", "position": [0, 0, -10], "components": [
        {"type": "Camera", "orthographic": true, "size": 5},
        {"type": "UIManagerAUX", "EscenasObjetos": [["A"], ["B"]], "fade": "Negro"}]},
      {"name": "Negro", "components": [{"type": "Sprite", "picture": "blanco"}]},
      {"name": "A", "components": [{"type": "Sprite", "picture": "boton"},
        {"type": "UIComponent", "posNoVisible": [50, 0, 10], "visible": true}]},
      {"name": "B", "components": [{"type": "Sprite", "picture": "boton"},
        {"type": "UIComponent", "posNoVisible": [50, 0, 10]}]}]})");
    g.Run(1);
    aux = g.world().Find("Camara")->Get<UIManagerAUX>();
  }
  bool Shown(const char* o) { return g.world().Find(o)->Get<UIComponent>()->visible; }
  GameWorld g;
  UIManagerAUX* aux = nullptr;
};

}  // namespace

TEST(UIManagerAUX, AnyKeyButTheBackOnesLeavesScreen0AndEscapeQuitsBehindTheFade) {
  struct Caso {
    const char* nombre;
    std::function<void(Input&, bool)> pulsar;  // Down, then up.
    int pantalla;
    bool sale;
  };
  const Caso casos[] = {
      {"Space", [](Input& in, bool d) { d ? in.PressKey("Space") : in.ReleaseKey("Space"); }, 1,
       false},
      {"left mouse button", [](Input& in, bool d) { in.SetMouseButton(0, d); }, 1, false},
      {"pad A", [](Input& in, bool d) { in.SetPadButton(0, "A", d); }, 1, false},
      {"Backspace",
       [](Input& in, bool d) { d ? in.PressKey("Backspace") : in.ReleaseKey("Backspace"); }, 0,
       false},
      {"right mouse button", [](Input& in, bool d) { in.SetMouseButton(1, d); }, 0, false},
      {"Escape", [](Input& in, bool d) { d ? in.PressKey("Escape") : in.ReleaseKey("Escape"); }, 0,
       true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Aux m;
    // During the fade-in (1 / 1.5 s) keys are ignored.
    EXPECT_TRUE(m.aux->fadeIn);
    c.pulsar(m.g.input(), true);
    m.g.Run(5);
    c.pulsar(m.g.input(), false);
    m.g.Run(1);
    EXPECT_EQ(m.aux->estadoActual, 0);
    EXPECT_FALSE(m.aux->fadeOut);
    m.g.Run(40);
    ASSERT_FALSE(m.aux->fadeIn);
    // The overlay stays, see-through.
    EXPECT_TRUE(m.g.world().Find("Negro")->Get<Sprite>()->visible);
    EXPECT_LE(m.g.world().Find("Negro")->Get<Sprite>()->color.a, 0.0f);

    c.pulsar(m.g.input(), true);
    m.g.Run(1);
    c.pulsar(m.g.input(), false);
    EXPECT_EQ(m.aux->estadoActual, c.pantalla);
    EXPECT_EQ(m.Shown("A"), c.pantalla == 0);
    EXPECT_EQ(m.Shown("B"), c.pantalla == 1);
    EXPECT_EQ(m.aux->fadeOut, c.sale);
    EXPECT_FALSE(m.g.world().App().QuitRequested());  // Not before the overlay is black.
    m.g.Run(40);
    EXPECT_EQ(m.g.world().App().QuitRequested(), c.sale);
    if (c.pantalla == 1) {
      // Screen 1 ignores keys, Escape included.
      m.g.input().PressKey("Escape");
      m.g.Run(40);
      EXPECT_FALSE(m.aux->fadeOut);
      EXPECT_FALSE(m.g.world().App().QuitRequested());
    }
  }
}

TEST(UIManagerAUX, ScreensOutOfRangeChangeNothing) {
  Aux m;
  for (auto [de, a] : {std::pair{0, 2}, std::pair{-1, 1}, std::pair{2, 0}}) {
    m.aux->CambiaEstado(de, a);
    EXPECT_EQ(m.aux->estadoActual, 0);
    EXPECT_TRUE(m.Shown("A"));
  }
  m.aux->CambiaEstado(1, 0);  // From 1 though 0 is shown: the state changes first, then both.
  EXPECT_EQ(m.aux->estadoActual, 0);
  EXPECT_FALSE(m.Shown("B"));
  EXPECT_TRUE(m.Shown("A"));
}
