#pragma once
// No fields. A solid thing of a two-player track (a wall, a barrier, an obstacle of a battle
// arena): either player's car that hits it hears the crash, every time.
#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

class ColisionDuraP1 : public Component {
 public:
  ColisionDuraP1() = default;

  void CollisionEnter(const Collision& collision) override;

 protected:
  // A variant for other cars names itself `tipo` in reports.
  explicit ColisionDuraP1(const char* tipo) : tipo_(tipo) {}

 private:
  const char* tipo_ = "ColisionDuraP1";
  OnceReport avisos_;
};

}  // namespace derrape
