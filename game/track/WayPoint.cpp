#include "game/track/WayPoint.h"

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "game/car/Car2DController.h"
#include "game/opponents/CocheAI4.h"

namespace derrape {

namespace {
constexpr const char* kType = "WayPoint";
enum Aviso : unsigned { kJugadorSinCoche, kEnemigoSinIA };
}  // namespace

void WayPoint::Describe(TypeBuilder<WayPoint>& b) {
  b.Field("distancia", &WayPoint::distancia)
      .Field("currentWP", &WayPoint::currentWP)
      .Field("cambioOrder", &WayPoint::cambioOrder)
      .Field("salto", &WayPoint::salto)
      .Field("layer", &WayPoint::layer)
      .Field("freno", &WayPoint::freno)
      .ReadOnly("enemigo", &WayPoint::enemigo);
}

void WayPoint::TriggerEnter(Object& other) {
  if (other.Tag() == "Player") {
    Car2DController* coche = other.Get<Car2DController>();
    if (!coche) {
      avisos_.Report(*this, kType, kJugadorSinCoche,
                     "\"" + other.Path() + "\" is tagged Player but has no Car2DController");
    } else {
      // The lap is counted before the layer changes or the jump starts.
      coche->SiguienteWaypoint(currentWP);
      if (cambioOrder) coche->CambiaLayer(layer);
      if (salto) coche->Salto();
    }
  }
  if (other.Tag() == "Enemigo") {
    enemigo = other.Get<CocheAI4>();
    if (!enemigo) {
      avisos_.Report(*this, kType, kEnemigoSinIA,
                     "\"" + other.Path() + "\" is tagged Enemigo but has no CocheAI4");
      return;
    }
    enemigo->SiguienteWaypoint(currentWP);
    if (cambioOrder) enemigo->CambiaLayer(layer);
    if (salto) enemigo->Salto();
    if (freno != 0) enemigo->Frena(freno);
  }
}

void WayPoint::TriggerLeave(Object& other) {
  if (other.Tag() != "Enemigo") return;
  enemigo = other.Get<CocheAI4>();
  if (!enemigo) {
    avisos_.Report(*this, kType, kEnemigoSinIA,
                   "\"" + other.Path() + "\" is tagged Enemigo but has no CocheAI4");
    return;
  }
  if (freno != 0) enemigo->QuitaFreno();
}

}  // namespace derrape
