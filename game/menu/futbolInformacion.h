#pragma once
// The football button's description on the two-player screen.
#include "game/menu/InformacionSeleccion.h"

namespace derrape {

class futbolInformacion : public InformacionSeleccion {
 public:
  static void Describe(TypeBuilder<futbolInformacion>& b) { DescribeInformacion(b); }

 protected:
  std::string Calcular() override { return "SOCCER GAME"; }
};

}  // namespace derrape
