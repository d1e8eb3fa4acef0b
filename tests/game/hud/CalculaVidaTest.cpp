// The health bar over an AI car, through the real loop on the "CocheIA" template's two bars.
#include <gtest/gtest.h>

#include "../OpponentScene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "game/hud/CalculaVida.h"

using namespace derrape;
using namespace derrape::testing;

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
  const Color oscuro = fondo.Get<Sprite>()->color;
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

// A bar whose health holds keeps its transform as it was, stamps and all; one with something
// that reads those stamps (a collider on it, an object under it) is set every frame as ever,
// and every bar follows a change of health at once.
TEST(CalculaVida, AHeldHealthLeavesTheBarsStampsUnlessSomethingOnItReadsThem) {
  enum class Extra { kNada, kCollider, kHijo };
  struct Case {
    const char* what;
    Extra extra;
    bool sellaCadaFrame;  // The scale stamp moves on every frame, the health held.
  };
  for (const Case& c : {Case{"just the bar", Extra::kNada, false},
                        Case{"a collider on the bar", Extra::kCollider, true},
                        Case{"an object under the bar", Extra::kHijo, true}}) {
    SCOPED_TRACE(c.what);
    GameWorld g;
    OpponentRig rig(g);
    Object& barra = *rig.enemigos[0]->ChildNamed("Vida");
    if (c.extra == Extra::kCollider) barra.Add<BoxCollider>().SetTrigger(true);
    if (c.extra == Extra::kHijo) g.world().CreateObject("Marca", &barra);
    rig.ia[0]->vida = 60;
    g.Run(2);
    const Transform& t = barra.GetTransform();
    const Transform& coche = rig.enemigos[0]->GetTransform();
    // The car drives on: its own moves are in the bar's world stamp too.
    auto propio = [&] { return t.WorldStamp() - coche.WorldStamp(); };
    for (int f = 0; f < 3; ++f) {
      const std::uint64_t sello = t.ScaleStamp(), mundo = propio();
      g.Run(1);
      EXPECT_EQ(t.ScaleStamp() > sello, c.sellaCadaFrame) << "frame " << f;
      EXPECT_EQ(propio() > mundo, c.sellaCadaFrame) << "frame " << f;
      EXPECT_FLOAT_EQ(t.LocalScale().x, 0.6f);
    }
    const std::uint64_t sello = t.ScaleStamp();
    rig.ia[0]->vida = 30;
    g.Run(1);
    EXPECT_GT(t.ScaleStamp(), sello);
    EXPECT_FLOAT_EQ(t.LocalScale().x, 0.3f);
    // Scaled by something else, the bar takes the health's width again in the next frame.
    barra.GetTransform().SetLocalScale(Vec3(2, 2, 2));
    g.Run(1);
    EXPECT_FLOAT_EQ(t.LocalScale().x, 0.3f);
    EXPECT_FLOAT_EQ(t.LocalScale().y, 0.1f);
  }
}
