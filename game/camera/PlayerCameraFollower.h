#pragma once
// A player's camera in the two-player modes: an option-reading follow camera whose chase view
// tilts camaraAfectada, the camera on its own object (set in the scene).
#include "game/camera/OptionFollower.h"

namespace derrape {

class PlayerCameraFollower : public OptionFollower {
 public:
  Camera* camaraAfectada = nullptr;  // Tilted in the chase view.

  template <class T>
  static void Describe(TypeBuilder<T>& b) {
    OptionFollower::Describe(b);
    b.Field("camaraAfectada", &PlayerCameraFollower::camaraAfectada);
  }

 protected:
  PlayerCameraFollower(std::string_view type, int EstadoJuego::*opcion, float inclinacion)
      : OptionFollower(type, opcion, inclinacion,
                       "camaraAfectada is not set; the chase view is flat") {}
  Camera* Inclinada() const override { return camaraAfectada; }
};

}  // namespace derrape
