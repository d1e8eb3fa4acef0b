#include "game/track/WayPoint.h"

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "game/car/Car2DController.h"

namespace derrape {

namespace {
constexpr const char* kType = "WayPoint";
enum Aviso : unsigned { kJugadorSinCoche };
}  // namespace

void WayPoint::Describe(TypeBuilder<WayPoint>& b) {
  b.Field("distancia", &WayPoint::distancia)
      .Field("currentWP", &WayPoint::currentWP)
      .Field("cambioOrder", &WayPoint::cambioOrder)
      .Field("salto", &WayPoint::salto)
      .Field("layer", &WayPoint::layer)
      .Field("freno", &WayPoint::freno);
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
  // AI cars ("Enemigo") are served here too once their controller exists.
}

}  // namespace derrape
