#pragma once
// An oil patch: every body that drives onto it throws up a splash; the cars of the player
// and of the two-player modes ("Player", "Player1", "Player2") slide with drag `friccion`
// while on it and with the normal drag once off it (the last surface entered or left wins).
#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class Particles;

class PisarOil : public Component {
 public:
  Particles* humo = nullptr;  // The splash, found at start: the first on the object or below.
  float friccion = 20;        // The drag of a car on it.

  void Started() override;
  void TriggerEnter(Object& other) override;
  void TriggerLeave(Object& other) override;

  static void Describe(TypeBuilder<PisarOil>& b);

 private:
  OnceReport avisos_;
};

}  // namespace derrape
