#include "game/menu/Controles.h"

#include <algorithm>

#include "engine/core/AtomicFile.h"
#include "engine/input/BindingsWriter.h"

namespace derrape {

namespace {

using Tipo = LugarControl::Tipo;

std::vector<AccionControl> Tabla() {
  struct Base {
    const char* nombre;
    std::vector<LugarControl> lugares;  // Names without the player's suffix.
  };
  const Base bases[] = {
      {"Accelerate", {{Tipo::kEjeNegativo, "Accelerate"}}},
      {"Brake/Reverse", {{Tipo::kEjePositivo, "Brake/Reverse"}, {Tipo::kBoton, "Brake/Reverse"}}},
      {"Horizontal -", {{Tipo::kEjeNegativo, "Horizontal"}}},
      {"Horizontal +", {{Tipo::kEjePositivo, "Horizontal"}}},
      {"Turbo", {{Tipo::kEjePositivo, "Turbo"}, {Tipo::kBoton, "Turbo"}}},
      {"Pause", {{Tipo::kBoton, "Pause"}}},
      {"Camera", {{Tipo::kBoton, "Camera"}}},
      {"Camera Zoom", {{Tipo::kBoton, "Camera Zoom"}}},
  };
  std::vector<AccionControl> out;
  for (int jugador = 0; jugador < 2; ++jugador) {
    const std::string sufijo = jugador == 0 ? "" : " P2";
    for (const Base& base : bases) {
      AccionControl a;
      a.jugador = jugador;
      a.lugares = base.lugares;
      for (LugarControl& l : a.lugares) l.nombre += sufijo;
      a.nombre = base.nombre;
      // "Horizontal -" of player 2 is "Horizontal P2 -": the axis's name, then its side.
      const std::string nombre = base.nombre;
      if (nombre.rfind("Horizontal ", 0) == 0 && jugador == 1) {
        a.nombre = "Horizontal P2 " + nombre.substr(nombre.size() - 1);
      } else {
        a.nombre += sufijo;
      }
      out.push_back(std::move(a));
    }
  }
  return out;
}

template <typename Binding>
Binding& Entrada(std::vector<Binding>& list, const std::string& nombre) {
  const auto it =
      std::find_if(list.begin(), list.end(), [&](const Binding& e) { return e.name == nombre; });
  if (it != list.end()) return *it;
  list.push_back(Binding{});
  list.back().name = nombre;
  return list.back();
}

std::vector<std::string>* TeclasEn(Bindings& b, const LugarControl& l) {
  switch (l.tipo) {
    case Tipo::kEjePositivo:
      return &Entrada(b.axes, l.nombre).positive;
    case Tipo::kEjeNegativo:
      return &Entrada(b.axes, l.nombre).negative;
    case Tipo::kBoton:
      return &Entrada(b.buttons, l.nombre).keys;
  }
  return nullptr;
}

std::vector<PadButtonSource>* BotonesEn(Bindings& b, const LugarControl& l) {
  switch (l.tipo) {
    case Tipo::kEjePositivo:
      return &Entrada(b.axes, l.nombre).padPositive;
    case Tipo::kEjeNegativo:
      return &Entrada(b.axes, l.nombre).padNegative;
    case Tipo::kBoton:
      return &Entrada(b.buttons, l.nombre).padButtons;
  }
  return nullptr;
}

bool Contiene(const std::vector<std::string>& lista, const std::string& s) {
  return std::find(lista.begin(), lista.end(), s) != lista.end();
}

template <typename Lista>
int OtraFila(const Bindings& b, int fila, const std::string& nombre, Lista lista) {
  const auto& acciones = AccionesControles();
  if (fila < 0 || static_cast<std::size_t>(fila) >= acciones.size()) return -1;
  const int jugador = acciones[static_cast<std::size_t>(fila)].jugador;
  for (std::size_t i = 0; i < acciones.size(); ++i) {
    if (static_cast<int>(i) == fila || acciones[i].jugador != jugador) continue;
    if (Contiene(lista(b, acciones[i]), nombre)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

const std::vector<AccionControl>& AccionesControles() {
  static const std::vector<AccionControl> tabla = Tabla();
  return tabla;
}

std::vector<std::string> TeclasDe(const Bindings& b, const AccionControl& accion) {
  Bindings copia = b;  // TeclasEn makes a missing entry; the caller's bindings stay as they are.
  return *TeclasEn(copia, accion.lugares.front());
}

std::vector<std::string> BotonesPadDe(const Bindings& b, const AccionControl& accion) {
  Bindings copia = b;
  std::vector<std::string> out;
  for (const PadButtonSource& s : *BotonesEn(copia, accion.lugares.front()))
    if (s.pad == accion.jugador) out.push_back(s.button);
  return out;
}

void PonerTecla(Bindings& b, const AccionControl& accion, const std::string& tecla) {
  for (const LugarControl& l : accion.lugares) *TeclasEn(b, l) = {tecla};
}

void PonerBotonPad(Bindings& b, const AccionControl& accion, const std::string& boton) {
  for (const LugarControl& l : accion.lugares) {
    std::vector<PadButtonSource>& lista = *BotonesEn(b, l);
    // Buttons of other pads on the same entry (none in the shipped bindings) stay.
    std::erase_if(lista, [&](const PadButtonSource& s) { return s.pad == accion.jugador; });
    lista.push_back({accion.jugador, boton});
  }
}

int FilaConTecla(const Bindings& b, int fila, const std::string& tecla) {
  return OtraFila(b, fila, tecla, TeclasDe);
}

int FilaConBotonPad(const Bindings& b, int fila, const std::string& boton) {
  return OtraFila(b, fila, boton, BotonesPadDe);
}

std::string GuardarControles(const std::filesystem::path& archivo, const Bindings& actuales) {
  if (archivo.empty()) return "there is no data folder to keep the players' bindings in";
  Bindings guardar;
  std::error_code ec;
  if (std::filesystem::exists(archivo, ec)) {
    BindingsParse previo = ReadBindingsFile(archivo);
    // A file that no longer reads is replaced; the game moved a damaged one aside at the start.
    if (previo.Ok()) guardar = std::move(previo.bindings);
  }
  Bindings mias;
  for (const AccionControl& a : AccionesControles()) {
    for (const LugarControl& l : a.lugares) {
      if (l.tipo == Tipo::kBoton) {
        if (const ButtonBinding* e = actuales.FindButton(l.nombre))
          Entrada(mias.buttons, e->name) = *e;
      } else if (const AxisBinding* e = actuales.FindAxis(l.nombre)) {
        Entrada(mias.axes, e->name) = *e;
      }
    }
  }
  guardar.Overlay(mias);
  std::string error;
  if (!WriteFileAtomically(archivo, WriteBindings(guardar), error)) return error;
  return {};
}

}  // namespace derrape
