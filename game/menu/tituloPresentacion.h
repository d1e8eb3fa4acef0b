#pragma once
// The title's opening zoom: the camera starts close (orthographic size 0.5) and draws back by
// 0.05 a frame, whatever the frame time, until 2.75, while the game state says the title runs.
#include "engine/core/Component.h"

namespace derrape {

template <class T>
class TypeBuilder;
class Camera;
class EstadoJuego;

class tituloPresentacion : public Component {
 public:
  EstadoJuego* estado = nullptr;  // The scene's game-state object. Scene.
  Camera* cam = nullptr;          // The camera on this object.

  static constexpr float kInicio = 0.5f;
  static constexpr float kFin = 2.75f;
  static constexpr float kPaso = 0.05f;

  void Started() override;
  void Frame(float dt) override;

  static void Describe(TypeBuilder<tituloPresentacion>& b);
};

}  // namespace derrape
