/*
 * Quits on the exact name "Exit" and loads any other name as a scene.
 */
#include "game/frontend/CargarEscenas.h"

#include <string>

#include "engine/core/World.h"

namespace derrape {

void CargarEscenas::CargarEscena(std::string_view escena) {
  if (escena == "Exit") {
    GetWorld().App().Quit();
  } else {
    GetWorld().LoadScene(std::string(escena));
  }
}

}  // namespace derrape
