#pragma once
// The actions a player may remap on the controls screen, and where each one's keys and pad
// buttons sit in the bindings. An action can feed several bindings ("Turbo" is an axis and a
// button of that name), which always get the same keys; "Horizontal" is one axis with two
// sides, so it is two actions here, "Horizontal -" and "Horizontal +". Player 1's actions come
// first, then the same ones of player 2 (" P2"), whose pad buttons are on pad 1.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/Bindings.h"

namespace derrape {

// One binding an action feeds: an axis side or a button's list.
struct LugarControl {
  enum class Tipo { kEjePositivo, kEjeNegativo, kBoton };
  Tipo tipo = Tipo::kBoton;
  std::string nombre;  // The axis or button name in the bindings.
};

struct AccionControl {
  std::string nombre;  // As the screen shows it: "Accelerate", "Horizontal -", "Turbo P2"...
  int jugador = 0;     // 0 or 1; the player's pad is the same number.
  std::vector<LugarControl> lugares;  // The first is what the screen shows.
};

// Every remappable action, in the order of the screen's rows.
const std::vector<AccionControl>& AccionesControles();

std::vector<std::string> TeclasDe(const Bindings& b, const AccionControl& accion);
// The pad buttons, on the player's own pad, that drive the action.
std::vector<std::string> BotonesPadDe(const Bindings& b, const AccionControl& accion);

// The action's keys (pad buttons) become this one, in every binding it feeds.
void PonerTecla(Bindings& b, const AccionControl& accion, const std::string& tecla);
void PonerBotonPad(Bindings& b, const AccionControl& accion, const std::string& boton);

// The row of another action of the same player that already uses the key (pad button), or -1.
int FilaConTecla(const Bindings& b, int fila, const std::string& tecla);
int FilaConBotonPad(const Bindings& b, int fila, const std::string& boton);

// Saves the screen's actions of `actuales` into the players' file: what else the file holds
// stays, the file is replaced in one step, and a failed write leaves it as it was. Answers ""
// or the problem.
std::string GuardarControles(const std::filesystem::path& archivo, const Bindings& actuales);

}  // namespace derrape
