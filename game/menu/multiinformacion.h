#pragma once
// A two-player match button's description: who won match `nivel`, or its number while it is
// undecided.
#include "game/menu/InformacionSeleccion.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

class multiinformacion : public InformacionSeleccion {
 public:
  int nivel = 1;  // The match, numbered from 1.
  Object* go = nullptr;
  EstadoJuego* estado = nullptr;

  static void Describe(TypeBuilder<multiinformacion>& b);

 protected:
  void Empezar() override;
  std::string Calcular() override;
};

}  // namespace derrape
