/*
 * Hands a touching car to Servir only when CorredorJugador finds its racer; anything that yields
 * null is left alone.
 */
#include "game/twoplayer/WayPointP1.h"

#include "game/race/Corredor.h"
#include "game/twoplayer/JugadoresDos.h"

namespace derrape {

namespace {
enum Aviso : unsigned { kSinCoche1, kSinCoche2 };
}  // namespace

void WayPointP1::TriggerEnter(Object& other) {
  if (Corredor* corredor = CorredorJugador(*this, "WayPointP1", other, avisosDos_, kSinCoche1))
    Servir(*corredor);
}

}  // namespace derrape
