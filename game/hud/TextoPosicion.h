#pragma once
// The position line of the message scene (mensaje2); after `duracion` hundredths of a
// second it fades the scene out to the game state's escena2.
#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class EstadoJuego;
class Fade;
class UiText;

class TextoPosicion : public Component {
 public:
  UiText* texto = nullptr;
  Object* go = nullptr;
  EstadoJuego* estado = nullptr;
  int duracion = 0;  // Hundredths of a second the line stays.
  bool contando = true;
  float tiempo = 0;  // Hundredths of a second so far.

  void Started() override;
  void Frame(float dt) override;

  static void Describe(TypeBuilder<TextoPosicion>& b);

 private:
  Fade* fade_ = nullptr;  // The main camera's, found at start.
  OnceReport avisos_;
};

}  // namespace derrape
