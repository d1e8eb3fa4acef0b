#pragma once
// Binds a lobby button to an operation of the menu's NetworkManager (the object named
// "NetworkManager"): on each click of the Button on this object it runs `accion` (Conectar,
// botonPulsado, CreatePrivate, PonerCodigo, BorrarCodigo, JoinPrivate, CallLoadRace,
// MasterBorraSala, ResetToMenu, ...), with `numero` as the digit of PonerCodigo.
#include <string>

#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class NetworkManager;

class BotonRed : public Component {
 public:
  std::string accion;  // A NetworkManager operation; the scene loader refuses other names.
  int numero = 0;

  void Started() override;
  void Pulsar();

  static void Describe(TypeBuilder<BotonRed>& b);

 private:
  NetworkManager* lobby_ = nullptr;
  OnceReport avisos_;
};

}  // namespace derrape
