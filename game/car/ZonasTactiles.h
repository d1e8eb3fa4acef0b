#pragma once
// The touch layout of the arena cars on a phone: which zone of the screen a touch lies in, for
// each player. Positions are screen pixels from the bottom left corner. Player 1's zones run
// down the right quarter (steering at the bottom, throttle and turbo at the top) with the pause
// in the middle half; player 2's run down the left eighth, mirrored top to bottom, and it has
// no pause. The borders belong to no zone.
#include "engine/core/Math.h"

namespace derrape {

enum class AccionTactil { kNada, kIzquierda, kDerecha, kAcelerar, kTurbo, kPausa };

// What a touch at `p` does for player `jugador` (1 or 2) on a screen of `ancho` x `alto`.
AccionTactil ZonaTactil(int jugador, Vec2 p, int ancho, int alto);

}  // namespace derrape
