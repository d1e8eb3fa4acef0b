#include "game/twoplayer/ColisionDuraP1.h"

#include "engine/core/Object.h"
#include "game/race/Corredor.h"
#include "game/twoplayer/JugadoresDos.h"

namespace derrape {

namespace {
enum Aviso : unsigned { kSinCoche1, kSinCoche2 };
}  // namespace

void ColisionDuraP1::CollisionEnter(const Collision& collision) {
  if (!collision.other) return;
  if (Corredor* coche = CorredorJugador(*this, tipo_, *collision.other, avisos_, kSinCoche1))
    coche->Choque();
}

}  // namespace derrape
