#pragma once
// Brings the game state into a scene started directly (a race from the command line, say):
// the "EstadoJuego" object of the first scene's file, built through the scene loader, as if
// the game had started from the title.
#include <string>

namespace derrape {

class World;

inline constexpr const char* kEscenaPrimera = "Portada";

// When no object named "EstadoJuego" exists, builds the one of the scene `firstScene` with its
// `Nivel` set to `nivel`, and returns true. Throws std::runtime_error when that scene or its
// object is missing.
bool BringInGameState(World& world, int nivel, const std::string& firstScene = kEscenaPrimera);

}  // namespace derrape
