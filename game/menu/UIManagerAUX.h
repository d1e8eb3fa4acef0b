#pragma once
// The screen manager of a sprite-based screen of two states: 0 waits for a key (any key or
// mouse button but Escape, Backspace and the right button) and then shows screen 1 for good;
// Escape while on screen 0 quits the game behind its own black overlay. Entry n of
// `EscenasObjetos` lists the objects of screen n, each shown and hidden by its UIComponent.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class EstadoJuego;
class Sprite;

class UIManagerAUX : public Component {
 public:
  std::vector<std::vector<Object*>> EscenasObjetos;
  EstadoJuego* estadoJuego = nullptr;  // Found when it starts.
  Sprite* fade = nullptr;              // The overlay over the whole screen. Scene.
  bool fadeIn = true;
  bool fadeOut = false;
  float fadeTiempo = 0;  // The overlay's alpha.
  std::string escenaSalida;
  bool salirAplicacion = false;  // Quit, rather than load `escenaSalida`, once faded out.
  int estadoActual = 0;
  float velocidadFade = 1.5f;  // Alpha units per second.

  // Marks the race as begun, opens screen 0 and fades in from black.
  void Started() override;
  void Frame(float dt) override;

  // From `pActual` to `pNuevo`, when both are screens; the state changes first.
  void CambiaEstado(int pActual, int pNuevo);
  void Salida(bool pSalirAplicacion, const std::string& pEscenaDestino);

  int Pantallas() const { return static_cast<int>(EscenasObjetos.size()); }

  static void Describe(TypeBuilder<UIManagerAUX>& b);

 private:
  void Mostrar(int pantalla, bool visible);
  void Capa(float alpha);
  bool Fundiendo() const { return fadeIn || fadeOut; }

  OnceReport avisos_;
};

}  // namespace derrape
