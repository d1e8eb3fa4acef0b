#pragma once
// The camera type option button: shows top-down, tilted or chase and cycles the game state's
// camaraTipo. The car calls Cambia() on "Camera" and then re-applies the options.
#include "game/camera/CameraOptionButton.h"

namespace derrape {

class CambiaCamaraTipo : public CameraOptionButton {
 public:
  CambiaCamaraTipo() : CameraOptionButton("CambiaCamaraTipo", &EstadoJuego::camaraTipo) {}
};

}  // namespace derrape
