#pragma once
// The two shapes a canvas of the front end is laid out for. Wide screens get the 1280 x 720
// layout, fitted to the window; upright (phone) screens a 960 x 1280 canvas scaled by
// scaleCanvas, on which the same pieces are larger and spread down the screen, and the wide rows
// are folded.
#include <cmath>

#include "engine/core/Math.h"

namespace derrape {

struct Forma {
  bool vertical = false;
  static constexpr float kX = 1.3f;          // Upright: across,
  static constexpr float kY = 1.9f;          // down the screen,
  static constexpr float kS = 1.3f;          // and the pieces' sizes and letters.
  static constexpr float kMedioAncho = 470;  // Half the upright canvas, less a margin.

  // The canvas' reference size for this shape.
  Vec2 Lienzo() const { return vertical ? Vec2(960, 1280) : Vec2(1280, 720); }

  Vec2 P(Vec2 en) const { return vertical ? Vec2(en.x * kX, en.y * kY) : en; }
  Vec2 S(Vec2 size) const { return vertical ? size * kS : size; }
  int F(int font) const {
    return vertical ? static_cast<int>(std::lround(static_cast<float>(font) * kS)) : font;
  }
  // A place given on the upright canvas, as P would take it.
  Vec2 Arriba(Vec2 en) const { return Vec2(en.x / kX, en.y / kY); }
  // A place and a size for each shape: `ancho` as laid out wide, `alto` as it ends up upright
  // (for the rows that are folded there).
  Vec2 En(Vec2 ancho, Vec2 alto) const { return vertical ? Arriba(alto) : ancho; }
  Vec2 Tam(Vec2 ancho, Vec2 alto) const { return vertical ? alto / kS : ancho; }
};

}  // namespace derrape
