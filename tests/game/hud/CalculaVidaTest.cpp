// The health bar over an AI car, through the real loop on the "CocheIA" template's two bars.
#include <gtest/gtest.h>

#include "../OpponentScene.h"
#include "engine/render/Sprite.h"
#include "game/hud/CalculaVida.h"

using namespace derrape;
using namespace derrape::testing;

// One rig serves all the cases in order, because a health outside 0 to 100 leaves the bar's colour
// as it was. Reordering the cases would change the colours to expect.
TEST(CalculaVida, BarWidthAndColourFollowTheHealth) {
  constexpr Color kVerde{0, 0.5f, 0, 1}, kAmarillo{1, 235.0f / 255, 4.0f / 255, 1},
      kRojo{1, 0, 0, 1};
  struct Case {
    float vida;
    float ancho;
    Color color;  // After the previous case's colour.
  };
  GameWorld g;
  OpponentRig rig(g);
  Object& barra = *rig.enemigos[0]->ChildNamed("Vida");
  Object& fondo = *rig.enemigos[0]->ChildNamed("VidaFondo");
  ASSERT_FALSE(barra.Get<CalculaVida>()->sombra);
  ASSERT_TRUE(fondo.Get<CalculaVida>()->sombra);
  // Taken before any health is set: the backdrop must keep this colour while its width follows the
  // health.
  const Color oscuro = fondo.Get<Sprite>()->color;
  // The limits belong to the lower colour: 75 is already yellow and 40 already red. Width is
  // health / 100, held at 0 for -5 but not capped for 120.
  for (const Case& c :
       {Case{100, 1, kVerde}, Case{75.5f, 0.755f, kVerde}, Case{75, 0.75f, kAmarillo},
        Case{40.5f, 0.405f, kAmarillo}, Case{40, 0.4f, kRojo}, Case{0, 0, kRojo},
        Case{50, 0.5f, kAmarillo}, Case{-5, 0, kAmarillo}, Case{120, 1.2f, kAmarillo}}) {
    SCOPED_TRACE(c.vida);
    rig.ia[0]->vida = c.vida;
    g.Run(1);
    for (Object* o : {&barra, &fondo}) {
      EXPECT_FLOAT_EQ(o->GetTransform().LocalScale().x, c.ancho);
      EXPECT_FLOAT_EQ(o->GetTransform().LocalScale().y, 0.1f);
    }
    EXPECT_EQ(barra.Get<Sprite>()->color, c.color);
    EXPECT_EQ(fondo.Get<Sprite>()->color, oscuro);
  }
}
