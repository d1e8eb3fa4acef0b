#pragma once
// The steps both split-screen cars take the same way, called by each: the set-up they share
// and what a waypoint does to a player's race.
#include <string>

#include "game/OnceReport.h"

namespace derrape {

class Component;
class ConduccionCoche;
class EstadoJuego;
class MostrarMensaje;

// A two-player car's top speed and thrust sit this far below the car tables' values.
inline constexpr float kRestaVelocidadDuelo = 2;
inline constexpr float kRestaAceleracionDuelo = 15;

// The text the banner shows when player `jugador` starts the last lap.
std::string TextoUltimaVuelta(int jugador);

}  // namespace derrape
