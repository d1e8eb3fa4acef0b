#pragma once
// A car's shadow: follows the car each frame, offset to the right and down by `distancia`,
// turned with it. The jump raises the offset and brings it back.
#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class Sprite;

class SombraFollow : public Component {
 public:
  Object* target = nullptr;
  float distancia = 0.15f;
  Sprite* sprite = nullptr;

  // Takes the first sprite from this object upwards, darkens it to 65 % black, offset 0.03.
  void Started() override;
  void Frame(float dt) override;

  static void Describe(TypeBuilder<SombraFollow>& b);

 private:
  bool ColocarBajoElCoche(const Transform& coche, Transform& t) const;

  OnceReport avisos_;
};

}  // namespace derrape
