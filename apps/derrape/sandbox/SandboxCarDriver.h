#pragma once
// Stands in for the race logic on the sandbox car until that exists: applies the turbo rates
// the car set-up will take from the nitro table, and runs the car's frame effects each frame
// while the game is not paused.
#include "engine/core/Fields.h"

namespace derrape {

class Car2DController;
class EstadoJuego;

class SandboxCarDriver : public Component {
 public:
  float descargaTurbo = 150.0f;  // Charge lost per second while the turbo runs, over 4.
  float cargaTurbo = 15.0f;      // Charge gained per second while it does not.

  static void Describe(TypeBuilder<SandboxCarDriver>& t);
  void Started() override;
  void Frame(float dt) override;

 private:
  Car2DController* coche_ = nullptr;
  EstadoJuego* estado_ = nullptr;
};

}  // namespace derrape
