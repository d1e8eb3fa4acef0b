#pragma once
// The two-player score text: "PLAYER1 n PLAYER2 m", the matches each player has won; when it
// starts and every frame.
#include "engine/core/Component.h"

namespace derrape {

template <class T>
class TypeBuilder;
class EstadoJuego;

class multiprogreso : public Component {
 public:
  EstadoJuego* estadoJuego = nullptr;
  int totalp1 = 0;
  int totalp2 = 0;

  void Started() override;
  void Frame(float dt) override;

  static void Describe(TypeBuilder<multiprogreso>& b);

 private:
  void Contar();
};

}  // namespace derrape
