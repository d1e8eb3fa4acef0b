#pragma once
// The touch layout of the arena cars on iOS: which zone of the screen a touch falls in, for
// player 1 (the right quarter, and the middle half to pause) or player 2 (the left eighth,
// mirrored top to bottom). Positions are screen pixels from the bottom left; a touch exactly
// on a border belongs to no zone.
#include "engine/core/Math.h"

namespace derrape {

enum class ZonaToque { kNada, kIzquierda, kDerecha, kAcelerar, kTurbo, kPausa };

// `ancho` and `alto` are the screen's size in pixels.
ZonaToque ZonaToqueArena(int jugador, Vec2 toque, int ancho, int alto);

}  // namespace derrape
