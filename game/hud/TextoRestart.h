#pragma once
// A restart countdown on a screen of its own: "RESTART RACE IN 5 SEC" down to 1, then the
// game state goes (so it is not carried over) and "Pista1" loads without a fade.
#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class EstadoJuego;
class UiText;

class TextoRestart : public Component {
 public:
  UiText* texto = nullptr;
  Object* go = nullptr;
  EstadoJuego* estado = nullptr;
  float defaultResolutionWidth = 1024;
  float defaultFontSize = 55;
  float tiempoInicio = 0;  // Hundredths of a second so far.

  // Scales the font with the screen width.
  void Started() override;
  void Frame(float dt) override;

  static void Describe(TypeBuilder<TextoRestart>& b);

 private:
  OnceReport avisos_;
};

}  // namespace derrape
