/*
 * Paints the text once at the start, and only if Encontrar succeeds.
 */
#include "game/menu/Bloqueado.h"

namespace derrape {

void Bloqueado::Started() {
  if (Encontrar("Bloqueado")) Pintar("Bloqueado");
}

}  // namespace derrape
