#pragma once
// The main camera of the single-player and the online race: follows the car by the game
// state's camera type (top-down, tilted, chase). The car calls Actualiza() after changing the
// tilted view's offsets so they show in the same frame.
#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class Camera;
class EstadoJuego;

class CameraFollow : public Component {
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

  void Started() override;
  // After everything moved this frame.
  void LateFrame(float dt) override;
  // The follow step, at once.
  void Actualiza();

  static void Describe(TypeBuilder<CameraFollow>& b);

 private:
  // The main camera, tilted in the chase view; registered so that it reads null once gone.
  Camera* principal_ = nullptr;
  OnceReport avisos_;
};

}  // namespace derrape
