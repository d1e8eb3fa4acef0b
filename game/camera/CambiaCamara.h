#pragma once
// The camera distance option button: shows near, middle or far and cycles the game state's
// distanciaCamara. The car calls Cambia() on "Camera Zoom" and then re-applies the options.
#include "game/camera/CameraOptionButton.h"

namespace derrape {

class CambiaCamara : public CameraOptionButton {
 public:
  CambiaCamara() : CameraOptionButton("CambiaCamara", &EstadoJuego::distanciaCamara) {}
};

}  // namespace derrape
