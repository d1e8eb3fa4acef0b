/*
 * Blinks the sprite from a clock that runs only while carreraIniciada is set, a flag that Started
 * raises itself.
 */
#include "game/menu/pressParpadea.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/render/Sprite.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

void pressParpadea::Describe(TypeBuilder<pressParpadea>& b) {
  b.Field("spritePress", &pressParpadea::spritePress)
      .Field("estado", &pressParpadea::estado)
      .Field("tiempoInicio", &pressParpadea::tiempoInicio);
}

void pressParpadea::Started() {
  if (spritePress) spritePress->visible = false;
  tiempoInicio = 0;
  if (estado) estado->carreraIniciada = true;
}

void pressParpadea::Frame(float dt) {
  if (!estado || !estado->carreraIniciada) return;
  tiempoInicio += dt * 100;
  // A clock of 70 (0.7 s) hides the sprite; 120 wraps to 20 and shows it.
  if (spritePress) spritePress->visible = std::fmod(tiempoInicio, 100.0f) < 50;
}

}  // namespace derrape
