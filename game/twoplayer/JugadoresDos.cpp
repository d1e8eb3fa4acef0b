/*
 * Tells players apart by tag alone, then fetches the car's Corredor. Untagged objects give null
 * silently; a tagged one without a Corredor is reported.
 */
#include "game/twoplayer/JugadoresDos.h"

#include <string>

#include "engine/core/Object.h"
#include "game/race/Corredor.h"

namespace derrape {

int JugadorDe(const Object& o) {
  if (o.Tag() == kTagJugador1) return 1;
  if (o.Tag() == kTagJugador2) return 2;
  return 0;
}

Corredor* CorredorJugador(const Component& parte, const char* tipo, Object& other,
                          OnceReport& avisos, unsigned aviso) {
  const int jugador = JugadorDe(other);
  if (jugador == 0) return nullptr;
  Corredor* corredor = other.Get<Corredor>();
  if (!corredor) {
    const char* esperado = jugador == 1 ? "Car2DControllerP1" : "Car2DControllerP2";
    // Player 2 uses the key after `aviso`, so callers must reserve two consecutive values: 0 gives
    // keys 0 and 1.
    avisos.Report(parte, tipo, aviso + static_cast<unsigned>(jugador - 1),
                  "\"" + other.Path() + "\" is tagged " + other.Tag() + " but has no " + esperado);
  }
  return corredor;
}

}  // namespace derrape
