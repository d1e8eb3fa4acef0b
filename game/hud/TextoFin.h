#pragma once
// The result title of the message scene: the game state's mensaje1 ("EVENT FAILED", ...).
#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class EstadoJuego;
class UiText;

class TextoFin : public Component {
 public:
  UiText* texto = nullptr;
  Object* go = nullptr;
  EstadoJuego* estado = nullptr;

  void Started() override;

  static void Describe(TypeBuilder<TextoFin>& b);

 private:
  OnceReport avisos_;
};

}  // namespace derrape
