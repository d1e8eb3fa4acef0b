// The message banner and the screen movers, through the loop on chosen frame times.
#include <gtest/gtest.h>

#include "../GameWorld.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/hud/MostrarMensaje.h"
#include "game/hud/UIComponent.h"
#include "game/hud/UIMover.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

// The text starts red and half transparent so that a test can tell when Mostrar sets the colour
// itself. The two movers share a hidden position and differ only in the shown height, 200 and 160.
constexpr const char* kBanner = R"({"objects": [
  {"name": "Camara", "tag": "MainCamera", "position": [1, 2, -10],
   "components": [{"type": "Camera"}, {"type": "MostrarMensaje", "Mensaje": "Interfaz/Mensaje",
                   "BarraMensaje": "Interfaz/Barra"}]},
  {"name": "Interfaz", "components": [{"type": "UiCanvas"}], "children": [
    {"name": "Mensaje", "components": [{"type": "UiText", "color": [1, 0, 0, 0.5]},
      {"type": "UIMover", "posNoVisible": [0, 1000, 0], "posVisible": [0, 200, 0]}]},
    {"name": "Barra", "components": [{"type": "UiImage"},
      {"type": "UIMover", "posNoVisible": [0, 1000, 0], "posVisible": [0, 160, 0]}]}]}
]})";

class Banner : public ::testing::Test {
 protected:
  Banner() {
    g.Build(kBanner);
    banner = g.world().Find("Camara")->Get<MostrarMensaje>();
    texto = g.world().Find("Interfaz/Mensaje")->Get<UiText>();
    barra = g.world().Find("Interfaz/Barra")->Get<UiImage>();
    // A frame of zero length lets the components start before a test calls Mostrar, and uses up
    // none of a message's time.
    g.Run(1, 0.0f);
  }
  // Reads the mover's flag, not the position on screen, which only follows when the mover next
  // runs.
  bool TextShown() { return banner->moverMensaje->visible; }
  bool BarShown() { return banner->moverImage->visible; }
  GameWorld g;
  MostrarMensaje* banner = nullptr;
  UiText* texto = nullptr;
  UiImage* barra = nullptr;
};

}  // namespace

TEST_F(Banner, ANewMessageReplacesTheOldOneAndRestartsTheTime) {
  banner->Mostrar("LAST LAP!", 3, false);
  g.Run(1);
  EXPECT_EQ(texto->text, "LAST LAP!");
  EXPECT_EQ(texto->position, Vec2(0, 200));  // Its mover placed it at the shown position.
  EXPECT_EQ(texto->color, kWhite);
  g.Run(49);  // 1 s.
  banner->Mostrar("DRIFT FAIL!", 1, false);
  // Just short of the new second. Had the old message's remaining 2 s been kept or added, the text
  // would still show after the next two frames.
  g.Run(49);  // 0.98 s of the new message.
  EXPECT_EQ(texto->text, "DRIFT FAIL!");
  EXPECT_TRUE(TextShown());
  // 1.02 s in all, past the end even if the summed frame times round slightly below 1 s.
  g.Run(2);
  EXPECT_FALSE(TextShown());
  EXPECT_FALSE(banner->mostrando);
  // The flag was cleared in the last frames; the mover gets one more to carry the text back to its
  // hidden place.
  g.Run(1);
  EXPECT_EQ(texto->position, Vec2(0, 1000));
}

TEST_F(Banner, TheTimeBarShrinksFrom200) {
  banner->Mostrar("HEALTH RECOVERY P1!", 2, true);
  EXPECT_EQ(barra->size, Vec2(200, 10));
  EXPECT_TRUE(BarShown());
  // 50 frames of 0.02 s are 1 s of 2, so the width is 200 * 1 / 2 = 100.
  g.Run(50);
  EXPECT_NEAR(barra->size.x, 100, 1e-3f);
  EXPECT_EQ(barra->size.y, 10);
  // A message without the bar replacing it leaves the bar up, shrinking over the new time.
  banner->Mostrar("DRIFT! ", 4, false);
  EXPECT_TRUE(BarShown());
  // 2 s of the new 4 give 100 again: the bar restarted from 200 and did not carry on from the 100
  // it had reached.
  g.Run(100);
  EXPECT_NEAR(barra->size.x, 100, 1e-3f);
  // 4.2 s in all. Without a floor the width would be 200 * -0.2 / 4 = -10.
  g.Run(110);
  EXPECT_FALSE(BarShown());
  EXPECT_EQ(barra->size.x, 0);  // Not below nothing.
}

TEST_F(Banner, AMessageOfNoTimeIsRefusedWithALine) {
  banner->Mostrar("X", 0, true);
  EXPECT_FALSE(banner->mostrando);
  EXPECT_TRUE(g.Logged("messages need more than 0"));
}

TEST(Movers, AMoverJumpsAndAScreenSpriteGlidesThenBlinks) {
  GameWorld g;
  g.Build(R"({"objects": [
    {"name": "Camara", "tag": "MainCamera", "position": [10, 0, -10],
     "components": [{"type": "Camera"}]},
    {"name": "Panel", "components": [{"type": "UIMover", "posNoVisible": [5, 0, 0],
                                      "posVisible": [1, 2, 0]}]},
    {"name": "Cartel", "components": [{"type": "Sprite"},
      {"type": "UIComponent", "posNoVisible": [0, 10, 0], "posVisible": [0, 0, 0],
       "animar": true, "speed": 5, "parpadea": true}]}
  ]})");
  Object* panel = g.world().Find("Panel");
  auto* mover = panel->Get<UIMover>();
  Object* cartel = g.world().Find("Cartel");
  auto* ui = cartel->Get<UIComponent>();
  auto* sprite = cartel->Get<Sprite>();
  // Both start hidden: the UIMover takes its local position straight from posNoVisible, while the
  // UIComponent adds its own to the camera's position.
  g.Run(1, 0.1f);
  EXPECT_EQ(panel->GetTransform().LocalPosition(), Vec3(5, 0, 0));
  mover->CambiarVisibilidad(true);
  g.Run(1, 0.1f);
  EXPECT_EQ(panel->GetTransform().LocalPosition(), Vec3(1, 2, 0));

  // From (0, 0, 0) towards the camera + (0, 10, 0): half the way in one frame of 0.1 s.
  EXPECT_FLOAT_EQ(ui->VelocidadParpadeo, 100);
  EXPECT_TRUE(ui->mover);
  // Read here rather than assumed, since the hidden frames above have already moved the sprite.
  const Vec3 start = cartel->GetTransform().Position();
  ui->CambiarVisibilidad(true);
  g.Run(1, 0.1f);
  // The camera's position plus posVisible, which is zero; the depth of -10 is included.
  const Vec3 target(10, 0, -10);
  EXPECT_NEAR(glm::length(cartel->GetTransform().Position() - (start + (target - start) * 0.5f)), 0,
              1e-4f);
  EXPECT_TRUE(sprite->visible);  // Not there yet: drawn, no blinking.
  // Speed 5 times 0.1 s halves the remaining distance each frame, so 30 frames leave next to
  // nothing.
  g.Run(30, 0.1f);
  ASSERT_LT(glm::length(cartel->GetTransform().Position() - target), 0.1f);
  // Restarts the blink clock at a known value. Each frame then adds 100 * 0.1 = 10, so the checks
  // fall at 40, 60 and 110.
  ui->tiempoInicio = 0;
  g.Run(4, 0.1f);  // Clock 40: drawn.
  EXPECT_TRUE(sprite->visible);
  g.Run(2, 0.1f);  // Clock 60: hidden.
  EXPECT_FALSE(sprite->visible);
  g.Run(5, 0.1f);  // Clock 110: drawn again.
  EXPECT_TRUE(sprite->visible);
}
