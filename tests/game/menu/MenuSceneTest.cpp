// The menu scene built from the level table, through the real loader and loop: a button per
// level of the table wherever the table ends, every piece of every screen movable, every screen
// left by a button, and the longer table's extra levels reached from the Master screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "../LevelRun.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiElement.h"
#include "game/frontend/scaleCanvas.h"
#include "game/hud/UIComponent.h"
#include "game/hud/UIMover.h"
#include "game/menu/BotonMenu.h"
#include "game/menu/UIManager.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

// The real table cut to `n` rows, or lengthened to `n` by repeating its rows under new numbers.
std::shared_ptr<LevelContent> TableOf(int n) {
  auto content = std::make_shared<LevelContent>(*LevelContentForTests());
  auto& rows = content->rows;
  const std::vector<LevelRow> base = rows;
  rows.clear();
  for (int i = 0; i < n; ++i) {
    LevelRow row = base[static_cast<std::size_t>(i) % base.size()];
    row.nivel = i + 1;
    row.scene = "Pista" + std::to_string(i + 1);
    rows.push_back(row);
  }
  return content;
}

struct BuiltMenu {
  explicit BuiltMenu(int niveles) {
    RegisterMenuScene(g.world(), TableOf(niveles));
    g.world().LoadSceneNow("Menu");
    g.Run(1);
    manager = g.world().Find("Camara")->Get<UIManager>();
  }
  GameWorld g;
  UIManager* manager = nullptr;
};

}  // namespace

TEST(MenuScene, AButtonForEachLevelOfTheTableAndNoneBeyond) {
  for (int niveles : {60, 20, 75}) {
    SCOPED_TRACE(niveles);
    BuiltMenu m(niveles);
    for (int n = 1; n <= niveles; ++n)
      EXPECT_NE(m.g.world().Find("Interfaz/Nivel" + std::to_string(n)), nullptr) << n;
    EXPECT_EQ(m.g.world().Find("Interfaz/Nivel" + std::to_string(niveles + 1)), nullptr);
    EXPECT_FALSE(m.g.Logged("not registered"));
  }
}

TEST(MenuScene, EveryPieceMovesAndEveryScreenCanBeLeft) {
  BuiltMenu m(75);
  for (int p = 0; p < m.manager->Pantallas(); ++p) {
    SCOPED_TRACE(p);
    const auto& objetos = m.manager->EscenasObjetos[static_cast<std::size_t>(p)];
    EXPECT_FALSE(objetos.empty());  // Every number up to the last is a screen.
    bool salida = false;
    for (Object* o : objetos) {
      ASSERT_NE(o, nullptr);
      // Canvas pieces move by their UIMover, the sprite buttons by their UIComponent.
      EXPECT_TRUE(o->Get<UIMover>() || o->Get<UIComponent>()) << o->Path();
      for (BotonMenu* b : o->GetAll<BotonMenu>()) {
        if ((b->accion == "CambiaEstado" && b->numero != p) || b->accion == "SalirJuego" ||
            b->accion == "Salida")
          salida = true;
      }
    }
    EXPECT_TRUE(salida) << "screen " << p << " has no way out";
  }
}

TEST(MenuScene, TheLevelsPastTheSixtiethAreReachedFromTheMasterScreen) {
  BuiltMenu m(75);
  Object* mas = m.g.world().Find("Interfaz/S3_Mas");
  ASSERT_NE(mas, nullptr);
  m.manager->CambiaEstado(9);
  ASSERT_TRUE(mas->Get<Button>()->Click());
  const int pantalla = m.manager->estadoActual;
  EXPECT_GE(pantalla, 19);
  const auto& objetos = m.manager->EscenasObjetos[static_cast<std::size_t>(pantalla)];
  EXPECT_NE(std::find(objetos.begin(), objetos.end(), m.g.world().Find("Interfaz/Nivel61")),
            objetos.end());
  // Only the screen shown takes clicks.
  EXPECT_TRUE(m.g.world().Find("Interfaz/Nivel61")->Get<Button>()->interactable);
  EXPECT_FALSE(m.g.world().Find("Interfaz/Nivel1")->Get<Button>()->interactable);
}

TEST(MenuScene, EveryPieceOfEveryScreenFitsTheScreenInBothShapes) {
  // Wide screens are laid out on the 1280 x 720 canvas, upright ones on the 960 x 1280 one that
  // scaleCanvas scales; either way no piece reaches past the canvas' edges when shown.
  struct Caso {
    int w, h;
    Vec2 referencia;
  };
  for (const Caso& c : {Caso{1280, 720, {1280, 720}}, Caso{720, 1280, {960, 1280}},
                        Caso{1920, 1080, {1280, 720}}, Caso{1080, 2400, {960, 1280}}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    GameWorld g;
    g.world().App().SetScreenSize(c.w, c.h);
    RegisterMenuScene(g.world(), TableOf(60));
    g.world().LoadSceneNow("Menu");
    g.Run(1);
    const auto* canvas = g.world().Find("Interfaz")->Get<UiCanvas>();
    EXPECT_EQ(canvas->referenceSize, c.referencia);
    EXPECT_EQ(g.world().Find("Interfaz")->Get<scaleCanvas>() != nullptr, c.h > c.w);
    const Vec2 lienzo = canvas->CanvasSize(static_cast<float>(c.w), static_cast<float>(c.h)) * 0.5f;
    const UIManager* manager = g.world().Find("Camara")->Get<UIManager>();
    for (const auto& pantalla : manager->EscenasObjetos) {
      for (Object* o : pantalla) {
        const auto* mover = o->Get<UIMover>();
        const auto* e = o->Get<UiElement>();
        if (!mover || !e) continue;  // The sprite cars are placed in the world.
        const Vec2 medio = e->size * 0.5f;
        const Vec2 en(mover->posVisible.x + (0.5f - e->pivot.x) * e->size.x,
                      mover->posVisible.y + (0.5f - e->pivot.y) * e->size.y);
        EXPECT_LE(std::abs(en.x) + medio.x, lienzo.x + 0.5f) << o->Path();
        EXPECT_LE(std::abs(en.y) + medio.y, lienzo.y + 0.5f) << o->Path();
      }
    }
  }
}
