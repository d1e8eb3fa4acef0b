#pragma once
// No fields. On each car of a battle: when the other player's car collides with this one, the
// other car loses as much health as this car's speed, so the faster car deals the bigger blow.
#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

class ColisionCoche : public Component {
 public:
  void CollisionEnter(const Collision& collision) override;

 private:
  OnceReport avisos_;
};

}  // namespace derrape
