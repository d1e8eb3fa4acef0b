#pragma once
// No fields. A health kit of a battle arena (a trigger): the player's car that touches it gets
// its health back, is told so in the banner and places the next kit; whatever touched it, the
// kit goes.
#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

class ColisionBotiquin : public Component {
 public:
  void TriggerEnter(Object& other) override;

 private:
  bool tomado_ = false;  // Two bodies in one step take one kit.
  OnceReport avisos_;
};

}  // namespace derrape
