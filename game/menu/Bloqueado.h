#pragma once
// The level text's lock colour, set once when the menu starts: grey while locked, else black.
#include "game/menu/BloqueadoTexto.h"

namespace derrape {

class Bloqueado : public BloqueadoTexto {
 public:
  void Started() override;
  void Frame(float) override {}

  static void Describe(TypeBuilder<Bloqueado>& b) { DescribeIndicador(b); }
};

}  // namespace derrape
