#pragma once
// Shows and hides a sprite object of a sprite-based screen by placing it at an offset from the
// main camera: jumping there, or gliding when `animar` is on; it may blink once it arrives.
#include "engine/core/Component.h"

namespace derrape {

template <class T>
class TypeBuilder;
class Camera;
class Sprite;

class UIComponent : public Component {
 public:
  Vec3 posNoVisible{0, 0, 0};
  Vec3 posVisible{0, 0, 0};
  bool visible = false;
  bool animar = false;
  float speed = 0;
  bool parpadea = false;
  float VelocidadParpadeo = 0;
  Sprite* sprite = nullptr;
  bool mover = false;
  float tiempoInicio = 0;

  void Started() override;
  void Frame(float dt) override;

  void CambiarVisibilidad(bool pVisible);

  static void Describe(TypeBuilder<UIComponent>& b);

 private:
  Camera* camara_ = nullptr;
};

}  // namespace derrape
