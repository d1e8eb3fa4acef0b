#pragma once
// The position line of the message scene (mensaje2) that leaves on a key, a mouse button or
// one of the first four pad buttons, once the scene has faded in.
#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class EstadoJuego;
class Fade;
class UiText;

class TextoPosicion2 : public Component {
 public:
  UiText* texto = nullptr;
  Object* go = nullptr;
  EstadoJuego* estado = nullptr;
  bool saliendo = false;  // The exit has been started.

  void Started() override;
  void Frame(float dt) override;

  static void Describe(TypeBuilder<TextoPosicion2>& b);

 private:
  Fade* fade_ = nullptr;  // The main camera's, found at start.
  OnceReport avisos_;
};

}  // namespace derrape
