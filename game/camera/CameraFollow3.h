#pragma once
// A fixed chase view: behind the car at its anchor, turned with it and tilted back 50 degrees,
// whatever the camera type option says.
#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class Camera;
class EstadoJuego;

class CameraFollow3 : public Component {
 public:
  static constexpr float kInclinacion = -50;

  Object* pos = nullptr;
  Object* target = nullptr;
  EstadoJuego* estadoJuego = nullptr;  // Never read: the view does not depend on the options.

  // Only keeps the main camera, which the chase view tilts.
  void Started() override;
  void LateFrame(float dt) override;

  static void Describe(TypeBuilder<CameraFollow3>& b);

 private:
  // Registered so that it reads null once gone.
  Camera* principal_ = nullptr;
  OnceReport avisos_;
};

}  // namespace derrape
