/*
 * Words a match button's text from the results in EstadoJuego, which Empezar looks up and Calcular
 * reads. A missing state object gives the undecided text.
 */
#include "game/menu/multiinformacion.h"

#include "engine/core/World.h"

namespace derrape {

void multiinformacion::Describe(TypeBuilder<multiinformacion>& b) {
  DescribeInformacion(b);
  b.Field("nivel", &multiinformacion::nivel)
      .Field("go", &multiinformacion::go)
      .Field("estado", &multiinformacion::estado);
}

void multiinformacion::Empezar() {
  go = GetWorld().Find("EstadoJuego");
  estado = go ? go->Get<EstadoJuego>() : nullptr;
}

std::string multiinformacion::Calcular() {
  // Only 1 and 2 name a winner; match 3 is read from index 2.
  int resultado = 0;
  // A match outside the results reads as undecided.
  if (estado && nivel >= 1 && static_cast<std::size_t>(nivel) <= estado->DosPlayers.size())
    resultado = estado->DosPlayers[static_cast<std::size_t>(nivel - 1)];
  if (resultado == 1) return "PLAYER 1 HAS WON!";
  if (resultado == 2) return "PLAYER 2 HAS WON!";
  return "MULTIPLAYER RACE " + std::to_string(nivel);
}

}  // namespace derrape
