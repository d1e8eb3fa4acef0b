#pragma once
// No fields. A solid thing of a two-player track (a wall, a barrier, an obstacle of a battle
// arena): either player's car that hits it hears the crash, every time.
#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

class ColisionDuraP1 : public Component {
 public:
  void CollisionEnter(const Collision& collision) override;

 private:
  OnceReport avisos_;
};

}  // namespace derrape
