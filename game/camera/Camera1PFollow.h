#pragma once
// Player 1's camera in the two-player modes: follows by camaraTipoP1 and tilts camaraAfectada
// (the camera on its own object) in the chase view. The player-1 car calls Actualiza().
#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class Camera;
class EstadoJuego;

class Camera1PFollow : public Component {
 public:
  static constexpr float kInclinacion = -50;  // Chase tilt about the camera's x axis.

  Object* target = nullptr;
  Object* pos = nullptr;  // The chase anchor, a child of the car.
  float posX = 0;
  float posY = 0;
  EstadoJuego* estadoJuego = nullptr;
  float despX = 0;
  float despY = -4;
  float despZ = -3;
  Camera* camaraAfectada = nullptr;  // Tilted in the chase view.

  void Started() override;
  // After everything moved this frame.
  void LateFrame(float dt) override;
  // The follow step, at once.
  void Actualiza();

  static void Describe(TypeBuilder<Camera1PFollow>& b);

 private:
  OnceReport avisos_;
};

}  // namespace derrape
