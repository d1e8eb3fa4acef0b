/*
 * Steps each of three car choosers through the cars and redraws its picture and bars after every
 * change. The public operations all go through Paso, which repairs the stored number, moves it,
 * wraps it and calls Dibujar. The chosen numbers live in EstadoJuego, not here, so a step is
 * visible at once to whatever else reads them. The functions below Started and Paso use
 * estadoJuego without a null check, so those two must keep turning away a missing state or an
 * empty car list.
 */
#include "game/menu/CambioCoche.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/ui/UiImage.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

namespace {
constexpr const char* kType = "CambioCoche";
enum Aviso : unsigned { kSinEstado, kCocheFuera, kSinTabla, kSinDibujo, kSinCoches };
constexpr float kAltoUno = 20;
constexpr float kAltoMulti = 10;
}  // namespace

void CambioCoche::Describe(TypeBuilder<CambioCoche>& b) {
  b.Field("Coche", &CambioCoche::Coche)
      .Field("barraSpeed", &CambioCoche::barraSpeed)
      .Field("barraTorque", &CambioCoche::barraTorque)
      .Field("barraDrift", &CambioCoche::barraDrift)
      .Field("barraNitro", &CambioCoche::barraNitro)
      .Field("barraDamage", &CambioCoche::barraDamage)
      .Field("CocheMulti1P", &CambioCoche::CocheMulti1P)
      .Field("barraSpeedMulti1P", &CambioCoche::barraSpeedMulti1P)
      .Field("barraTorqueMulti1P", &CambioCoche::barraTorqueMulti1P)
      .Field("barraDriftMulti1P", &CambioCoche::barraDriftMulti1P)
      .Field("barraNitroMulti1P", &CambioCoche::barraNitroMulti1P)
      .Field("barraDamageMulti1P", &CambioCoche::barraDamageMulti1P)
      .Field("CocheMulti2P", &CambioCoche::CocheMulti2P)
      .Field("barraSpeedMulti2P", &CambioCoche::barraSpeedMulti2P)
      .Field("barraTorqueMulti2P", &CambioCoche::barraTorqueMulti2P)
      .Field("barraDriftMulti2P", &CambioCoche::barraDriftMulti2P)
      .Field("barraNitroMulti2P", &CambioCoche::barraNitroMulti2P)
      .Field("Coches", &CambioCoche::Coches)
      .Field("estadoJuego", &CambioCoche::estadoJuego)
      .Field("anchura", &CambioCoche::anchura)
      .Field("anchura2", &CambioCoche::anchura2);
}

// When no object is found, the pointer keeps the value it already had, so one bound through
// Describe still counts.
void CambioCoche::Started() {
  if (Object* o = GetWorld().Find("EstadoJuego")) estadoJuego = o->Get<EstadoJuego>();
  if (!estadoJuego) {
    avisos_.Report(*this, kType, kSinEstado,
                   "no EstadoJuego object (was the scene entered directly?); no car is shown");
    return;
  }
  // With no cars even number 0 would be out of range, so this has to stop before Corregir falls
  // back to it.
  if (estadoJuego->totalCoches < 1) {
    avisos_.Report(*this, kType, kSinCoches,
                   "EstadoJuego.totalCoches is " + std::to_string(estadoJuego->totalCoches) +
                       "; there is no car to choose");
    return;
  }
  // Each number is repaired before it is drawn, so the picture and bars belong to the number that
  // stays stored.
  for (Selector s : {Selector::kUno, Selector::kMulti1P, Selector::kMulti2P}) {
    Corregir(s);
    Dibujar(s);
  }
}

// Returns a reference into the game state, so assigning to the result changes the stored choice
// itself. The single player's case leaves the switch and shares the final return, which gives
// every path a value.
int& CambioCoche::Numero(Selector s) {
  switch (s) {
    case Selector::kMulti1P:
      return estadoJuego->cocheSeleccionadoMulti1P;
    case Selector::kMulti2P:
      return estadoJuego->cocheSeleccionadoMulti2P;
    case Selector::kUno:
      break;
  }
  return estadoJuego->cocheSeleccionado;
}

void CambioCoche::Corregir(Selector s) {
  int& c = Numero(s);
  if (c >= 0 && c < estadoJuego->totalCoches) return;
  avisos_.Report(*this, kType, kCocheFuera,
                 "chosen car " + std::to_string(c) + " is not one of the " +
                     std::to_string(estadoJuego->totalCoches) + " cars; car 0 is chosen");
  c = 0;
}

// Wraps at both ends. With 5 cars, a step of 1 from car 4 gives 5 and then 0, while a step of -1
// from car 0 gives -1 and then 4. Because any overshoot lands on an end, this suits steps of one;
// a larger delta would not carry its remainder over.
void CambioCoche::Paso(Selector s, int delta) {
  if (!estadoJuego || estadoJuego->totalCoches < 1) return;
  // Repairing first means the step starts from a real car: a stored 9 with 5 cars becomes 0, and
  // the next button then chooses car 1.
  Corregir(s);
  int& c = Numero(s);
  c += delta;
  if (c >= estadoJuego->totalCoches) c = 0;
  if (c < 0) c = estadoJuego->totalCoches - 1;
  Dibujar(s);
}

void CambioCoche::CocheMas() { Paso(Selector::kUno, 1); }
void CambioCoche::CocheMenos() { Paso(Selector::kUno, -1); }
void CambioCoche::CocheMasMulti1P() { Paso(Selector::kMulti1P, 1); }
void CambioCoche::CocheMenosMulti1P() { Paso(Selector::kMulti1P, -1); }
void CambioCoche::CocheMasMulti2P() { Paso(Selector::kMulti2P, 1); }
void CambioCoche::CocheMenosMulti2P() { Paso(Selector::kMulti2P, -1); }

// A picture set in Coches wins over the one looked up by name. Both lists may be shorter than
// totalCoches, so each has its own bounds check, and the result can be null, which Dibujar
// handles.
const Picture* CambioCoche::Dibujo(int c) {
  const auto i = static_cast<std::size_t>(c);
  if (i < Coches.size() && Coches[i]) return Coches[i];
  if (i < estadoJuego->arrayNombres.size())
    return GetWorld().GetResources().FindPicture(estadoJuego->arrayNombres[i]);
  return nullptr;
}

void CambioCoche::Barra(UiImage* barra, const std::vector<int>& tabla, int c, int paso,
                        float alto) {
  // A bar the scene leaves unset is skipped without a report.
  if (!barra) return;
  const auto i = static_cast<std::size_t>(c);
  if (i >= tabla.size()) {
    avisos_.Report(*this, kType, kSinTabla,
                   "a car table of EstadoJuego has no value for car " + std::to_string(c) +
                       "; its bar is drawn empty");
    barra->size = Vec2(0, alto);
    return;
  }
  // The width grows by one step per value: a value of 5 gives 5 * 18 = 90 with the default anchura
  // and 5 * 22 = 110 with anchura2.
  barra->size = Vec2(static_cast<float>(paso * tabla[i]), alto);
}

void CambioCoche::Dibujar(Selector s) {
  const EstadoJuego& e = *estadoJuego;
  const int c = Numero(s);
  UiImage* dibujo = s == Selector::kUno       ? Coche
                    : s == Selector::kMulti1P ? CocheMulti1P
                                              : CocheMulti2P;
  if (dibujo) {
    if (const Picture* p = Dibujo(c)) {
      dibujo->picture = p;
    } else {
      avisos_.Report(*this, kType, kSinDibujo,
                     "no picture for car " + std::to_string(c) +
                         " in Coches or EstadoJuego.arrayNombres; the picture stays");
    }
  }
  if (s == Selector::kUno) {
    Barra(barraSpeed, e.arraySpeed, c, anchura, kAltoUno);
    Barra(barraDrift, e.arrayDrift, c, anchura, kAltoUno);
    // The torque bar takes its values from arrayGiro, here and in the two-player case below.
    Barra(barraTorque, e.arrayGiro, c, anchura, kAltoUno);
    Barra(barraNitro, e.arrayNitro, c, anchura, kAltoUno);
    Barra(barraDamage, e.arrayDamage, c, anchura, kAltoUno);
    return;
  }
  const bool uno = s == Selector::kMulti1P;
  Barra(uno ? barraSpeedMulti1P : barraSpeedMulti2P, e.arraySpeed, c, anchura2, kAltoMulti);
  Barra(uno ? barraDriftMulti1P : barraDriftMulti2P, e.arrayDrift, c, anchura2, kAltoMulti);
  Barra(uno ? barraTorqueMulti1P : barraTorqueMulti2P, e.arrayGiro, c, anchura2, kAltoMulti);
  Barra(uno ? barraNitroMulti1P : barraNitroMulti2P, e.arrayNitro, c, anchura2, kAltoMulti);
}

}  // namespace derrape
