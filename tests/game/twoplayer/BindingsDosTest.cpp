// The game's default bindings give the two players on one keyboard keys that never overlap,
// and put pad 0 on player 1's names and pad 1 on player 2's.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../GameWorld.h"
#include "engine/input/Bindings.h"
#include "game/car/ConduccionCoche.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

struct Fuentes {
  std::set<std::string> teclas;
  std::set<int> mandos;
  int nombres = 0;  // Names of the player found among the bindings.
};

// Every key and pad that feeds one of `nombres`.
Fuentes FuentesDe(const Bindings& b, const std::vector<std::string>& nombres) {
  Fuentes f;
  const auto es = [&](const std::string& n) {
    for (const std::string& m : nombres)
      if (m == n) return true;
    return false;
  };
  for (const AxisBinding& a : b.axes) {
    if (!es(a.name)) continue;
    ++f.nombres;
    f.teclas.insert(a.positive.begin(), a.positive.end());
    f.teclas.insert(a.negative.begin(), a.negative.end());
    for (const auto& p : a.padAxes) f.mandos.insert(p.pad);
    for (const auto& p : a.padPositive) f.mandos.insert(p.pad);
    for (const auto& p : a.padNegative) f.mandos.insert(p.pad);
  }
  for (const ButtonBinding& c : b.buttons) {
    if (!es(c.name)) continue;
    ++f.nombres;
    f.teclas.insert(c.keys.begin(), c.keys.end());
    for (const auto& p : c.padButtons) f.mandos.insert(p.pad);
  }
  return f;
}

std::vector<std::string> NombresDe(int jugador) {
  const MandosCoche m = ConduccionCoche::MandosJugador(jugador);
  const char* camara = jugador == 2 ? "Camera P2" : "Camera";
  const char* zoom = jugador == 2 ? "Camera Zoom P2" : "Camera Zoom";
  return {m.acelerar, m.frenar, m.turbo, m.horizontal, camara, zoom};
}

}  // namespace

TEST(BindingsDos, TheTwoPlayersKeysNeverOverlapAndEachHasItsOwnPad) {
  GameWorld g;
  const std::filesystem::path archivo =
      std::filesystem::path(DERRAPE_CONTENT_DIR) / "input" / "bindings.json";
  ASSERT_EQ(g.input().LoadBindingsFile(archivo), "");
  const Fuentes uno = FuentesDe(g.input().GetBindings(), NombresDe(1));
  const Fuentes dos = FuentesDe(g.input().GetBindings(), NombresDe(2));
  // Each name is bound, as an axis, a button or both.
  EXPECT_GE(uno.nombres, 6);
  EXPECT_GE(dos.nombres, 6);
  EXPECT_FALSE(uno.teclas.empty());
  EXPECT_FALSE(dos.teclas.empty());
  for (const std::string& tecla : uno.teclas) EXPECT_EQ(dos.teclas.count(tecla), 0u) << tecla;
  EXPECT_EQ(uno.mandos, std::set<int>{0});
  EXPECT_EQ(dos.mandos, std::set<int>{1});
}
