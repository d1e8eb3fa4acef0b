#pragma once
// A cone on the road: every body that drives into it raises dust; only the player's car
// ("Player") is slowed, with drag `friccion` while on it and the normal drag once off it
// (an opponent raises the dust and keeps its drag).
#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class Particles;

class PisarCono : public Component {
 public:
  Particles* humo = nullptr;  // The dust, found at start: the first on the object or below.
  float friccion = 20;        // The drag of a car on it.

  void Started() override;
  void TriggerEnter(Object& other) override;
  void TriggerLeave(Object& other) override;

  static void Describe(TypeBuilder<PisarCono>& b);

 private:
  OnceReport avisos_;
};

}  // namespace derrape
