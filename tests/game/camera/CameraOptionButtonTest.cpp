// The distance and type option buttons: the icon of the stored option, the cycle, and values
// outside it left alone.
#include <gtest/gtest.h>

#include <string>

#include "../GameWorld.h"
#include "engine/ui/UiImage.h"
#include "game/camera/CambiaCamara.h"
#include "game/camera/CambiaCamaraTipo.h"
#include "game/state/EstadoJuego.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

// One row per button; option and field must name the same EstadoJuego member, since the scene text
// sets it through option and the tests read it back through field.
struct ButtonCase {
  const char* type;
  const char* option;
  int EstadoJuego::*field;
};

const ButtonCase kButtons[] = {
    {"CambiaCamara", "distanciaCamara", &EstadoJuego::distanciaCamara},
    {"CambiaCamaraTipo", "camaraTipo", &EstadoJuego::camaraTipo},
};

struct ButtonScene {
  // The starting value goes in through the scene text, so it is already stored when the button
  // first runs.
  ButtonScene(const ButtonCase& c, int valor) {
    g.Build(R"({"objects": [
      {"name": "EstadoJuego", "components": [{"type": "EstadoJuego", ")" +
            std::string(c.option) + R"(": )" + std::to_string(valor) + R"(}]},
      {"name": "Interfaz", "components": [{"type": "UiCanvas"}], "children": [
        {"name": "Boton", "components": [{"type": "UiImage", "picture": "boton"},
          {"type": ")" +
            c.type + R"(", "camara0": "icono_camara_arriba",
           "camara1": "icono_camara_inclinada", "camara2": "icono_camara_detras"}]}]}]})");
    Object* boton = g.world().Find("Interfaz/Boton");
    image = boton->Get<UiImage>();
    estado = g.world().Find("EstadoJuego")->Get<EstadoJuego>();
    // A frame of zero length lets the components run before the first icon is read, without
    // advancing time.
    g.Run(1, 0.0f);
  }
  std::string Icon() const { return image->picture ? image->picture->name : "none"; }

  GameWorld g;
  UiImage* image = nullptr;
  EstadoJuego* estado = nullptr;
};

// Get needs its type at compile time, so the name picks the branch; any name but CambiaCamara is
// taken as CambiaCamaraTipo, and a third kind of button needs its own branch.
void Cambia(ButtonScene& s, const ButtonCase& c) {
  Object* boton = s.g.world().Find("Interfaz/Boton");
  if (std::string(c.type) == "CambiaCamara") {
    boton->Get<CambiaCamara>()->Cambia();
  } else {
    boton->Get<CambiaCamaraTipo>()->Cambia();
  }
}

// Indexed by option value, so the order must match camara0 to camara2 in the scene.
const char* const kIcons[] = {"icono_camara_arriba", "icono_camara_inclinada",
                              "icono_camara_detras"};

}  // namespace

TEST(CameraOptionButtons, ThreePressesComeBackToTheStartingValueAndIcon) {
  for (const ButtonCase& c : kButtons) {
    for (int start = 0; start < 3; ++start) {
      SCOPED_TRACE(std::string(c.type) + " from " + std::to_string(start));
      ButtonScene s(c, start);
      EXPECT_EQ(s.Icon(), kIcons[start]);
      for (int press = 1; press <= 3; ++press) {
        Cambia(s, c);
        // From 2 the three presses want 0, 1 and 2. No frame runs in between, so Cambia itself
        // must update both value and icon.
        const int want = (start + press) % 3;
        EXPECT_EQ(s.estado->*c.field, want);
        EXPECT_EQ(s.Icon(), kIcons[want]);
      }
    }
  }
}

TEST(CameraOptionButtons, AValueOutsideTheCycleStaysAndShowsNoIcon) {
  for (const ButtonCase& c : kButtons) {
    SCOPED_TRACE(c.type);
    ButtonScene s(c, 3);
    // The scene's own picture is still there, so no option icon replaced it.
    EXPECT_EQ(s.Icon(), "boton");
    Cambia(s, c);
    EXPECT_EQ(s.estado->*c.field, 3);
    EXPECT_EQ(s.Icon(), "boton");
  }
}
