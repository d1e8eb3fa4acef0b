/*
 * Looks up the game state for a level marker and answers its questions about one level. Encontrar
 * has to succeed before Bloqueado or Completado is called, as both read `estado` unchecked.
 */
#include "game/menu/IndicadorNivel.h"

#include <string>

#include "engine/core/World.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

namespace {
enum Aviso : unsigned { kSinEstado, kFuera };
}  // namespace

bool IndicadorNivel::Encontrar(const char* type) {
  go = GetWorld().Find("EstadoJuego");
  estado = go ? go->Get<EstadoJuego>() : nullptr;
  if (estado) return true;
  avisos_.Report(*this, type, kSinEstado, "no EstadoJuego object; the marker is switched off");
  SetEnabled(false);
  return false;
}

// Levels count from 1 and the tables from 0, so in a table of 15, level 15 is accepted and read at
// index 14, while 0 and 16 are refused. Each caller passes the size of the table it is about to
// read.
bool IndicadorNivel::EnTabla(const char* type, std::size_t size) {
  if (nivel >= 1 && static_cast<std::size_t>(nivel) <= size) return true;
  avisos_.Report(*this, type, kFuera,
                 "level " + std::to_string(nivel) + " is not in the level table of " +
                     std::to_string(size) + " levels; it is shown locked");
  return false;
}

bool IndicadorNivel::Bloqueado(const char* type) {
  if (!EnTabla(type, estado->bloqueados.size())) return true;
  return estado->bloqueados[static_cast<std::size_t>(nivel - 1)];
}

bool IndicadorNivel::Completado(const char* type) {
  if (!EnTabla(type, estado->completados.size())) return false;
  return estado->completados[static_cast<std::size_t>(nivel - 1)];
}

}  // namespace derrape
