#pragma once
// Player 1's camera in the two-player modes: follows by camaraTipoP1 and tilts camaraAfectada
// 50 degrees back in the chase view. The player-1 car calls Actualiza().
#include "game/camera/PlayerCameraFollower.h"

namespace derrape {

class Camera1PFollow : public PlayerCameraFollower {
 public:
  Camera1PFollow() : PlayerCameraFollower("Camera1PFollow", &EstadoJuego::camaraTipoP1, -50) {}
};

}  // namespace derrape
