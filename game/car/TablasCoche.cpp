/*
 * Maps ratings to driving values through fixed eleven-row tables and gathers one car's five
 * ratings from the game state. RatingsDe reads the same car index from five separate rating lists
 * and succeeds only when all of them have it. The table functions that take a rating go through
 * Fila, so an odd rating lands on the last row instead of outside the array. Nothing here keeps
 * state between calls, so the order of calls does not matter.
 */
#include "game/car/TablasCoche.h"

#include <array>
#include <cstddef>
#include <vector>

#include "game/state/EstadoJuego.h"

namespace derrape {

namespace {

// Rows 1..10 at indices 0..9; the row marked other at index 10.
template <class V>
V Fila(const std::array<V, 11>& tabla, int rating) {
  const bool enRango = rating >= 1 && rating <= 10;
  // Rating 1 reads index 0 and rating 10 reads index 9, while 0, -3 or 11 read index 10. The range
  // test must come before the cast, because a negative number turned into size_t becomes a huge
  // index.
  return tabla[enRango ? static_cast<std::size_t>(rating - 1) : 10];
}

}  // namespace

// Rating 4 gives 7.5 and 105. An out-of-range rating gives the same 7.5 but a thrust of 75, below
// even the 83 of rating 1.
FilaVelocidad TablaVelocidad(int rating) {
  static constexpr std::array<FilaVelocidad, 11> kTabla{{{5.25f, 83},
                                                         {6.0f, 90},
                                                         {6.75f, 97},
                                                         {7.5f, 105},
                                                         {8.25f, 112},
                                                         {9.0f, 120},
                                                         {9.75f, 127},
                                                         {10.5f, 135},
                                                         {11.2f, 142},
                                                         {12.0f, 150},
                                                         {7.5f, 75}}};
  return Fila(kTabla, rating);
}

float TablaGiro(int rating) {
  static constexpr std::array<float, 11> kTabla{-84,  -90,  -96,  -102, -109, -115,
                                                -121, -127, -134, -140, -120};
  return Fila(kTabla, rating);
}

float TablaDrift(int rating) {
  static constexpr std::array<float, 11> kTabla{0.88f, 0.89f,  0.9f,  0.91f,   0.935f, 0.96f,
                                                0.97f, 0.985f, 0.99f, 0.9999f, 0.95f};
  return Fila(kTabla, rating);
}

// Within 1..10 the rating changes only the recharge, from 3 to 25, since the discharge is 150 in
// all ten rows. The last row discharges at 200 and recharges at 15, as rating 6 does.
FilaNitro TablaNitro(int rating) {
  static constexpr std::array<FilaNitro, 11> kTabla{{{150, 3},
                                                     {150, 5},
                                                     {150, 7},
                                                     {150, 10},
                                                     {150, 12},
                                                     {150, 15},
                                                     {150, 17},
                                                     {150, 20},
                                                     {150, 22},
                                                     {150, 25},
                                                     {200, 15}}};
  return Fila(kTabla, rating);
}

float TablaDamage(int rating) {
  static constexpr std::array<float, 11> kTabla{0.75f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f,
                                                2.25f, 2.5f, 2.75f, 3.0f, 2.0f};
  return Fila(kTabla, rating);
}

std::optional<float> TablaDistanciaCamara(int distanciaCamara) {
  switch (distanciaCamara) {
    case 0:
      return 3.0f;
    case 1:
      return 4.0f;
    case 2:
      return 5.0f;
    default:
      return std::nullopt;
  }
}

std::optional<RatingsCoche> RatingsDe(const EstadoJuego& estado, int coche, std::string& problema) {
  // Cleared first, because the test at the end takes any text here as a failure, including text
  // left over from an earlier call.
  problema.clear();
  const auto tomar = [&](const std::vector<int>& tabla, const char* nombre, int& out) {
    if (coche >= 0 && static_cast<std::size_t>(coche) < tabla.size()) {
      out = tabla[static_cast<std::size_t>(coche)];
      return;
    }
    problema += problema.empty() ? nombre : std::string(", ") + nombre;
  };
  RatingsCoche r;
  tomar(estado.arraySpeed, "arraySpeed", r.speed);
  tomar(estado.arrayGiro, "arrayGiro", r.giro);
  tomar(estado.arrayDrift, "arrayDrift", r.drift);
  tomar(estado.arrayNitro, "arrayNitro", r.nitro);
  tomar(estado.arrayDamage, "arrayDamage", r.damage);
  // Tested only after all five lookups, so one call names every list that is too short, for
  // example "arrayGiro, arrayDamage". Ratings already read are then dropped, and the caller never
  // gets a partly filled set.
  if (!problema.empty()) return std::nullopt;
  return r;
}

}  // namespace derrape
