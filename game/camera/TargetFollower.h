#pragma once
// What the follow cameras that read their target's place share: the target, where it stood at
// the last follow step, the game state and the tilted view's offsets. Listed once here, in the
// family's field order; a member with a chase anchor lists it between the target and the rest.
// The field lists are templates, made where each member is registered, so the types of the
// fields are complete here.
#include "engine/core/Component.h"
#include "game/OnceReport.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

template <class T>
class TypeBuilder;

class TargetFollower : public Component {
 public:
  Object* target = nullptr;
  float posX = 0;
  float posY = 0;
  EstadoJuego* estadoJuego = nullptr;
  float despX = 0;
  float despY = -4;
  float despZ = -3;

  // Finds the game state.
  void Started() override;

  template <class T>
  static void Describe(TypeBuilder<T>& b) {
    b.Field("target", &TargetFollower::target);
    DescribeReading(b);
  }
  // Every field after the target (and the anchor).
  template <class T>
  static void DescribeReading(TypeBuilder<T>& b) {
    b.Field("posX", &TargetFollower::posX)
        .Field("posY", &TargetFollower::posY)
        .Field("estadoJuego", &TargetFollower::estadoJuego)
        .Field("despX", &TargetFollower::despX)
        .Field("despY", &TargetFollower::despY)
        .Field("despZ", &TargetFollower::despZ);
  }

 protected:
  OnceReport& Avisos() { return avisos_; }

 private:
  OnceReport avisos_;
};

}  // namespace derrape
