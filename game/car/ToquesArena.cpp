#include "game/car/ToquesArena.h"

namespace derrape {

ZonaToque ZonaToqueArena(int jugador, Vec2 toque, int ancho, int alto) {
  // The quarters and eighths are whole pixels; the other borders exact products.
  const double x = toque.x;
  const double y = toque.y;
  const double w = ancho;
  const double h = alto;
  const int octavoEntero = alto / 8;
  const int cuartoEntero = alto / 4;
  const int octavoAncho = ancho / 8;
  const double octavoAlto = octavoEntero;
  const double cuartoAlto = cuartoEntero;
  const bool abajo = y < octavoAlto;
  const bool segundaFranja = y > octavoAlto && y < cuartoAlto;
  const bool arriba = y > 0.87 * h;
  const bool bajoArriba = y > 0.75 * h && y < 0.87 * h;
  if (jugador == 1) {
    if (x > 0.75 * w) {
      if (abajo) return ZonaToque::kIzquierda;
      if (segundaFranja) return ZonaToque::kDerecha;
      if (arriba) return ZonaToque::kAcelerar;
      if (bajoArriba) return ZonaToque::kTurbo;
      return ZonaToque::kNada;
    }
    return x > 0.25 * w && x < 0.75 * w ? ZonaToque::kPausa : ZonaToque::kNada;
  }
  if (x >= octavoAncho) return ZonaToque::kNada;
  if (arriba) return ZonaToque::kIzquierda;
  if (bajoArriba) return ZonaToque::kDerecha;
  if (abajo) return ZonaToque::kAcelerar;
  if (segundaFranja) return ZonaToque::kTurbo;
  return ZonaToque::kNada;
}

}  // namespace derrape
