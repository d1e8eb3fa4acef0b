#pragma once
// A two-player match button's label: "P1" or "P2" in grey once that player has won match
// `nivel`, the match's number (in black after the start) while it is undecided.
#include "game/menu/IndicadorNivel.h"

namespace derrape {

class UiText;

class MultiBloqueadoBoton : public IndicadorNivel {
 public:
  void Started() override;
  void Frame(float dt) override;

  static void Describe(TypeBuilder<MultiBloqueadoBoton>& b) { DescribeIndicador(b); }

 private:
  int Resultado() const;
  void Pintar(bool colorNumero);
  UiText* texto_ = nullptr;  // The first text among the object's children.
};

}  // namespace derrape
