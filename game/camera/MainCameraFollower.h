#pragma once
// An option-reading follow camera whose chase view tilts the main camera, found at start.
#include "game/camera/OptionFollower.h"

namespace derrape {

class MainCameraFollower : public OptionFollower {
 public:
  // Finds the game state and the main camera.
  void Started() override;

  template <class T>
  static void Describe(TypeBuilder<T>& b) {
    OptionFollower::Describe(b);
    b.ReadOnly("principal", &MainCameraFollower::principal_);
  }

 protected:
  MainCameraFollower(std::string_view type, int EstadoJuego::*opcion, float inclinacion);
  Camera* Inclinada() const override { return principal_; }

 private:
  // Registered so that it reads null once gone.
  Camera* principal_ = nullptr;
};

}  // namespace derrape
