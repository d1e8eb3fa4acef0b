#include "game/car/ZonasTactiles.h"

namespace derrape {

AccionTactil ZonaTactil(int jugador, Vec2 p, int ancho, int alto) {
  const float w = static_cast<float>(ancho);
  const float h = static_cast<float>(alto);
  // H/8, H/4 and W/8 in whole pixels; 0.25 W, 0.75 W, 0.75 H and 0.87 H exact.
  const int octavoAlto = alto / 8;
  const int cuartoAlto = alto / 4;
  const int octavoAncho = ancho / 8;
  const float octavo = static_cast<float>(octavoAlto);
  const float cuarto = static_cast<float>(cuartoAlto);
  const bool abajo = p.y < octavo;
  const bool bajo = octavo < p.y && p.y < cuarto;
  const bool medio = 0.75f * h < p.y && p.y < 0.87f * h;
  const bool arriba = p.y > 0.87f * h;
  if (jugador == 1) {
    if (p.x > 0.75f * w) {
      if (abajo) return AccionTactil::kIzquierda;
      if (bajo) return AccionTactil::kDerecha;
      if (arriba) return AccionTactil::kAcelerar;
      if (medio) return AccionTactil::kTurbo;
      return AccionTactil::kNada;
    }
    return 0.25f * w < p.x && p.x < 0.75f * w ? AccionTactil::kPausa : AccionTactil::kNada;
  }
  if (!(p.x < static_cast<float>(octavoAncho))) return AccionTactil::kNada;
  if (arriba) return AccionTactil::kIzquierda;
  if (medio) return AccionTactil::kDerecha;
  if (abajo) return AccionTactil::kAcelerar;
  if (bajo) return AccionTactil::kTurbo;
  return AccionTactil::kNada;
}

}  // namespace derrape
