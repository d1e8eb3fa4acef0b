/*
 * Turns race values into HUD strings and keeps no state; the remaining-time format uses the same
 * threshold test that is offered to callers, so digits and colour can switch together.
 */
#include "game/car/FormatosCarrera.h"

#include <fmt/format.h>

#include <algorithm>

namespace derrape {

namespace {
constexpr float kUltimos = 1000;  // Hundredths.
}  // namespace

std::string TextoDeVueltas(int vueltas, int totalVueltas) {
  if (totalVueltas < 2) return {};
  // With 3 laps in total, 2 and 3 completed laps both read LAP 3/3.
  return fmt::format("LAP {}/{}", std::min(vueltas + 1, totalVueltas), totalVueltas);
}

std::string TextoReloj(float minutos, float segundos, float milisegundos) {
  return fmt::format("{:02.0f}:{:02.0f}:{:02d}", minutos, segundos, static_cast<int>(milisegundos));
}

std::string TextoTiempoRestante(float centesimas) {
  const float s = centesimas / 100;
  return UltimosSegundos(centesimas) ? fmt::format("{:.1f}", s) : fmt::format("{:04.1f}", s);
}

// Exactly 1000 already counts as the last seconds.
bool UltimosSegundos(float centesimas) { return !(centesimas > kUltimos); }

const char* TextoPosicion(int posicion) {
  static constexpr const char* kTextos[] = {"1st", "2nd", "3rd", "4th", "5th"};
  if (posicion < 1 || posicion > 5) return nullptr;
  return kTextos[posicion - 1];
}

}  // namespace derrape
