#pragma once
// The demo's score line: its text reads "Score : " from the start and every frame.
#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class EstadoJuego;
class UiText;

class colorDemo : public Component {
 public:
  EstadoJuego* estadoJuego = nullptr;  // Found when it starts.
  UiText* txt = nullptr;               // Scene.

  void Started() override;
  void Frame(float dt) override;

  static void Describe(TypeBuilder<colorDemo>& b);

 private:
  OnceReport avisos_;
};

}  // namespace derrape
