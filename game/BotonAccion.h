#pragma once
// What every button that names its action (`accion`) does when it starts: it says once when
// the action is not set, and ties the object's Button click to `pulsar`, or says once that the
// object has no Button to click.
#include <functional>
#include <string>
#include <string_view>

namespace derrape {

class Component;
class OnceReport;

struct AvisosBoton {
  unsigned sinAccion;  // OnceReport keys of the owner.
  unsigned sinBoton;
};

void EscucharBoton(Component& dueno, std::string_view tipo, OnceReport& avisos, AvisosBoton claves,
                   const std::string& accion, std::function<void()> pulsar);

}  // namespace derrape
