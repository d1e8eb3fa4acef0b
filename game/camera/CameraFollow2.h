#pragma once
// A fixed top-down follow, smoothed in the physics step; the camera type option plays no part.
#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class EstadoJuego;

class CameraFollow2 : public Component {
 public:
  Object* target = nullptr;
  float posX = 0;
  float posY = 0;
  EstadoJuego* estadoJuego = nullptr;
  float despX = 0;
  float despY = -4;
  float despZ = -3;

  // Finds the game state and puts a distance option outside 0..2 back to 1.
  void Started() override;
  // Moves towards the point above the target by step time × 1000, at most the whole way.
  void Step(float dt) override;
  // Stands above the target at once.
  void Actualiza();

  static void Describe(TypeBuilder<CameraFollow2>& b);

 private:
  OnceReport avisos_;
};

}  // namespace derrape
