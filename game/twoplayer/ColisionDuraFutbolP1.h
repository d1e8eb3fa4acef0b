#pragma once
// No fields. A solid thing of the football pitch (its walls and goal frames): either player's
// football car that hits it hears the crash, every time; the cars' crash is only its sound.
#include "game/twoplayer/ColisionDuraP1.h"

namespace derrape {

class ColisionDuraFutbolP1 : public ColisionDuraP1 {
 public:
  ColisionDuraFutbolP1() : ColisionDuraP1("ColisionDuraFutbolP1") {}
};

}  // namespace derrape
