#pragma once
// Player 2's camera in the two-player modes: follows by camaraTipoP2 and tilts camaraAfectada
// 50 degrees back in the chase view. The player-2 car calls Actualiza().
#include "game/camera/PlayerCameraFollower.h"

namespace derrape {

class Camera2PFollow : public PlayerCameraFollower {
 public:
  Camera2PFollow() : PlayerCameraFollower("Camera2PFollow", &EstadoJuego::camaraTipoP2, -50) {}
};

}  // namespace derrape
