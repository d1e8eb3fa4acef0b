#pragma once
// Greys the text of a level button while its level is locked and draws it black once it is
// open, when it starts and every frame, so a level opened while the menu shows turns black at
// once.
#include "game/menu/IndicadorNivel.h"

namespace derrape {

class BloqueadoTexto : public IndicadorNivel {
 public:
  void Started() override;
  void Frame(float dt) override;

  static void Describe(TypeBuilder<BloqueadoTexto>& b) { DescribeIndicador(b); }

 protected:
  void Pintar(const char* type);
};

}  // namespace derrape
