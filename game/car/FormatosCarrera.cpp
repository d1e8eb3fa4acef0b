#include "game/car/FormatosCarrera.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace derrape {

namespace {
constexpr float kUltimos = 1000;  // Hundredths.
}  // namespace

std::string TextoDeVueltas(int vueltas, int totalVueltas) {
  if (totalVueltas < 2) return {};
  // With 3 laps in total, 2 and 3 completed laps both read LAP 3/3.
  return fmt::format("LAP {}/{}", std::min(vueltas + 1, totalVueltas), totalVueltas);
}

namespace {

// Whole numbers 0..99 (the clock's usual fields): two digits, as "{:02.0f}" writes them.
// (Not -0, which it writes as "-0".)
bool DosCifras(float v) { return v >= 0 && v <= 99 && v == std::floor(v) && !std::signbit(v); }

void PonerDosCifras(char* at, int v) {
  at[0] = static_cast<char>('0' + v / 10);
  at[1] = static_cast<char>('0' + v % 10);
}

}  // namespace

std::string TextoReloj(float minutos, float segundos, float milisegundos) {
  const int centesimas = static_cast<int>(milisegundos);
  // The HUD writes the clock every frame: the usual case is put together by hand.
  if (DosCifras(minutos) && DosCifras(segundos) && centesimas >= 0 && centesimas <= 99) {
    std::string texto = "00:00:00";
    PonerDosCifras(&texto[0], static_cast<int>(minutos));
    PonerDosCifras(&texto[3], static_cast<int>(segundos));
    PonerDosCifras(&texto[6], centesimas);
    return texto;
  }
  return fmt::format("{:02.0f}:{:02.0f}:{:02d}", minutos, segundos, centesimas);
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
