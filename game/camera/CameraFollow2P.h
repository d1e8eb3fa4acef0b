#pragma once
// A follow camera placed in a scene: as CameraFollow, with a gentler chase tilt of 25 degrees;
// no code calls it.
#include "game/camera/MainCameraFollower.h"

namespace derrape {

class CameraFollow2P : public MainCameraFollower {
 public:
  CameraFollow2P() : MainCameraFollower("CameraFollow2P", &EstadoJuego::camaraTipo, -25) {}
};

}  // namespace derrape
