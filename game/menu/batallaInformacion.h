#pragma once
// The battle button's description on the two-player screen.
#include "game/menu/InformacionSeleccion.h"

namespace derrape {

class batallaInformacion : public InformacionSeleccion {
 public:
  static void Describe(TypeBuilder<batallaInformacion>& b) { DescribeInformacion(b); }

 protected:
  std::string Calcular() override { return "DESTROY YOUR OPONENT"; }
};

}  // namespace derrape
