// The car choosers through the real loop: wrap-around at both ends, the bars' sizes from the
// car tables, the chooser's independence, and a stored car number past the car list.
#include <gtest/gtest.h>

#include <string>

#include "../GameWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "game/menu/CambioCoche.h"
#include "game/state/EstadoJuego.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

// Three cars whose values differ per table, so a bar drawn from the wrong table shows.
struct ChooserScene {
  // elegido goes into the scene's own data, so a number outside the list is already there when the
  // first frame runs. The two-player numbers are not set here and keep their defaults.
  explicit ChooserScene(int elegido = 0) {
    std::string images;
    // Each image starts at 7 by 7, a size that no bar value gives, so a bar that was never drawn
    // shows up in a size check. The comma after each entry is needed because the two buttons
    // follow in the same list.
    for (const char* n : {"Coche", "Speed", "Torque", "Drift", "Nitro", "Damage", "C1", "S1", "T1",
                          "D1", "N1", "X1", "C2", "S2", "T2", "D2", "N2"})
      images += std::string(R"({"name": ")") + n + R"(", "components": [{"type": "UiImage",
        "size": [7, 7]}]},)";
    g.Build(R"({"objects": [
      {"name": "EstadoJuego", "components": [{"type": "EstadoJuego",
        "cocheSeleccionado": )" +
            std::to_string(elegido) + R"(, "totalCoches": 3,
        "arrayNombres": ["coche_rojo", "coche_azul", "coche_verde"],
        "arraySpeed": [10, 5, 1], "arrayGiro": [2, 6, 3], "arrayDrift": [3, 7, 4],
        "arrayNitro": [4, 8, 5], "arrayDamage": [5, 9, 6]}]},
      {"name": "Interfaz", "components": [{"type": "UiCanvas"},
        {"type": "CambioCoche", "Coche": "Interfaz/Coche", "barraSpeed": "Interfaz/Speed",
         "barraTorque": "Interfaz/Torque", "barraDrift": "Interfaz/Drift",
         "barraNitro": "Interfaz/Nitro", "barraDamage": "Interfaz/Damage",
         "CocheMulti1P": "Interfaz/C1", "barraSpeedMulti1P": "Interfaz/S1",
         "barraTorqueMulti1P": "Interfaz/T1", "barraDriftMulti1P": "Interfaz/D1",
         "barraNitroMulti1P": "Interfaz/N1", "barraDamageMulti1P": "Interfaz/X1",
         "CocheMulti2P": "Interfaz/C2", "barraSpeedMulti2P": "Interfaz/S2",
         "barraTorqueMulti2P": "Interfaz/T2", "barraDriftMulti2P": "Interfaz/D2",
         "barraNitroMulti2P": "Interfaz/N2"}], "children": [)" +
            images + R"(
        {"name": "Mas", "components": [{"type": "UiImage"}, {"type": "Button"},
          {"type": "BotonCoche", "cambio": "Interfaz", "accion": "CocheMas"}]},
        {"name": "Menos1P", "components": [{"type": "UiImage"}, {"type": "Button"},
          {"type": "BotonCoche", "cambio": "Interfaz", "accion": "CocheMenosMulti1P"}]}]}]})");
    // The tests read sizes and pictures straight after construction, so the chooser needs its
    // frame here.
    g.Run(1, 0.02f);
    estado = g.world().Find("EstadoJuego")->Get<EstadoJuego>();
    cambio = g.world().Find("Interfaz")->Get<CambioCoche>();
  }
  Vec2 Size(const char* name) {
    return g.world().Find(std::string("Interfaz/") + name)->Get<UiImage>()->size;
  }
  // An image with no picture gives an empty name, so the comparison fails with a message instead
  // of reading through null.
  std::string Picture(const char* name) {
    const auto* p = g.world().Find(std::string("Interfaz/") + name)->Get<UiImage>()->picture;
    return p ? p->name : "";
  }
  // The ASSERT leaves only this helper; the calling test goes on. Only "Mas" and "Menos1P" have a
  // Button to click.
  void Click(const char* name) {
    ASSERT_TRUE(g.world().Find(std::string("Interfaz/") + name)->Get<Button>()->Click());
  }

  // The pointers below lead into this world, so they are good only as long as the scene lives.
  GameWorld g;
  EstadoJuego* estado = nullptr;
  CambioCoche* cambio = nullptr;
};

}  // namespace

TEST(CambioCoche, EachChooserWrapsAroundBothEnds) {
  // Member pointers let one row pick both the step to call and the number it must change.
  struct Caso {
    const char* nombre;
    void (CambioCoche::*paso)();
    int EstadoJuego::*numero;
    int desde, hasta;
  };
  // With three cars the valid numbers are 0 to 2, so next from 2 gives 0 and previous from 0 gives
  // 2.
  const Caso casos[] = {
      {"next from the last", &CambioCoche::CocheMas, &EstadoJuego::cocheSeleccionado, 2, 0},
      {"previous from the first", &CambioCoche::CocheMenos, &EstadoJuego::cocheSeleccionado, 0, 2},
      {"next", &CambioCoche::CocheMas, &EstadoJuego::cocheSeleccionado, 0, 1},
      {"P1 next from the last", &CambioCoche::CocheMasMulti1P,
       &EstadoJuego::cocheSeleccionadoMulti1P, 2, 0},
      {"P1 previous from the first", &CambioCoche::CocheMenosMulti1P,
       &EstadoJuego::cocheSeleccionadoMulti1P, 0, 2},
      {"P2 next from the last", &CambioCoche::CocheMasMulti2P,
       &EstadoJuego::cocheSeleccionadoMulti2P, 2, 0},
      {"P2 previous from the first", &CambioCoche::CocheMenosMulti2P,
       &EstadoJuego::cocheSeleccionadoMulti2P, 0, 2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ChooserScene s;
    // Set after the first frame, so the step has to start from the number held in EstadoJuego:
    // counting on from the initial 0, next would give 1 instead of 0.
    s.estado->*c.numero = c.desde;
    (s.cambio->*c.paso)();
    EXPECT_EQ(s.estado->*c.numero, c.hasta);
  }
}

TEST(CambioCoche, TheBarsAreOneStepPerValueFromTheirOwnTable) {
  ChooserScene s;  // Car 0: speed 10, steering 2, drift 3, turbo 4, damage 5.
  // The single-player bars are 18 wide per unit of value and 20 high: speed 10 gives 180.
  EXPECT_EQ(s.Size("Speed"), Vec2(180, 20));
  // The torque bar takes its value from arrayGiro: 2 x 18 = 36.
  EXPECT_EQ(s.Size("Torque"), Vec2(36, 20));
  EXPECT_EQ(s.Size("Drift"), Vec2(54, 20));
  EXPECT_EQ(s.Size("Nitro"), Vec2(72, 20));
  EXPECT_EQ(s.Size("Damage"), Vec2(90, 20));
  // The two-player bars are 22 wide per unit and 10 high: speed 10 gives 220, turbo 4 gives 88.
  EXPECT_EQ(s.Size("S1"), Vec2(220, 10));
  EXPECT_EQ(s.Size("T1"), Vec2(44, 10));
  EXPECT_EQ(s.Size("N2"), Vec2(88, 10));
  EXPECT_EQ(s.Size("X1"), Vec2(7, 7));  // Player 1's damage bar is the scene's.
  EXPECT_EQ(s.Picture("Coche"), "coche_rojo");
}

TEST(CambioCoche, ChangingPlayer1LeavesTheOtherChoosersAlone) {
  ChooserScene s;
  s.Click("Menos1P");
  EXPECT_EQ(s.estado->cocheSeleccionadoMulti1P, 2);
  EXPECT_EQ(s.Picture("C1"), "coche_verde");
  // Car 2 has speed 1, so one step of 22. No frame runs after the click, so the redraw has to
  // happen within it.
  EXPECT_EQ(s.Size("S1"), Vec2(22, 10));
  EXPECT_EQ(s.estado->cocheSeleccionado, 0);
  EXPECT_EQ(s.estado->cocheSeleccionadoMulti2P, 0);
  EXPECT_EQ(s.Size("Speed"), Vec2(180, 20));
  EXPECT_EQ(s.Size("S2"), Vec2(220, 10));
  // Going from 0 to 1 also shows that player 1's number, now 2, is not the one counted from; that
  // would wrap to 0. Car 1's speed 5 gives 5 x 18 = 90.
  s.Click("Mas");
  EXPECT_EQ(s.estado->cocheSeleccionado, 1);
  EXPECT_EQ(s.Picture("Coche"), "coche_azul");
  EXPECT_EQ(s.Size("Speed"), Vec2(90, 20));
}

TEST(CambioCoche, AChosenCarPastTheCarListIsBroughtBackToTheFirst) {
  // 3 is the first number past the end, -1 lies below the start and 99 is far outside.
  for (int elegido : {3, -1, 99}) {
    SCOPED_TRACE(elegido);
    ChooserScene s(elegido);
    EXPECT_EQ(s.estado->cocheSeleccionado, 0);
    // The bar has car 0's width, 10 x 18, so the number is corrected before the bars are sized.
    EXPECT_EQ(s.Size("Speed"), Vec2(180, 20));
    EXPECT_TRUE(s.g.Logged("is not one of the 3 cars; car 0 is chosen"));
  }
}
