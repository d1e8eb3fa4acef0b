#pragma once
// No fields. A solid thing of a single-player track (a wall, a barrier, an AI car) that the
// player's car can crash into: the car hears the crash and a drift under way fails. When this is an
// AI car in a destruction level, a hit faster than 4 also damages it and thickens its smoke.
#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

class Particles;

class ColisionDura : public Component {
 public:
  void CollisionEnter(const Collision& collision) override;

  // The AI car's smoke after a hit, by its health; untouched when no row applies.
  static void Humo(Particles& humo, float vida);

 private:
  OnceReport avisos_;
};

}  // namespace derrape
