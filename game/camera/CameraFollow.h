#pragma once
// The main camera of the single-player and the online race: follows the car by the game
// state's camaraTipo and tilts the main camera 50 degrees back in the chase view. The car calls
// Actualiza() after changing the tilted view's offsets so they show in the same frame.
#include "game/camera/MainCameraFollower.h"

namespace derrape {

class CameraFollow : public MainCameraFollower {
 public:
  CameraFollow() : MainCameraFollower("CameraFollow", &EstadoJuego::camaraTipo, -50) {}
};

}  // namespace derrape
