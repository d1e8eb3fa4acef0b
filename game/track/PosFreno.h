#pragma once
// Places the brake light for the chosen car when it starts: its local position comes from the
// game state's brake-light table (arrayPosFrenoX/Y at cocheSeleccionado). The car's own set-up
// only hides the light; this is the one place that positions it.
#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class EstadoJuego;

class PosFreno : public Component {
 public:
  EstadoJuego* estadoJuego = nullptr;

  void Started() override;

  static void Describe(TypeBuilder<PosFreno>& b);

 private:
  OnceReport avisos_;
};

}  // namespace derrape
