#include "game/track/WayPoint.h"

#include "engine/core/Object.h"
#include "game/race/Corredor.h"

namespace derrape {

namespace {
constexpr const char* kType = "WayPoint";
enum Aviso : unsigned { kJugadorSinCoche, kEnemigoSinIA };
}  // namespace

Corredor* WayPoint::CorredorDe(Object& other) {
  // The player's car and the AI cars; any other tag is not a racer of this race.
  const char* esperado = other.Tag() == "Player"    ? "Car2DController"
                         : other.Tag() == "Enemigo" ? "CocheAI4"
                                                    : nullptr;
  if (!esperado) return nullptr;
  Corredor* corredor = other.Get<Corredor>();
  if (!corredor) {
    avisos_.Report(*this, kType, other.Tag() == "Player" ? kJugadorSinCoche : kEnemigoSinIA,
                   "\"" + other.Path() + "\" is tagged " + other.Tag() + " but has no " + esperado);
  }
  return corredor;
}

void WayPoint::TriggerEnter(Object& other) {
  Corredor* corredor = CorredorDe(other);
  if (!corredor) return;
  if (other.Tag() == "Enemigo") enemigo = &other;
  Servir(*corredor);
  if (freno != 0) corredor->Frena(freno);
}

void WayPoint::Servir(Corredor& corredor) const {
  // The lap is counted before the layer changes or the jump starts.
  corredor.SiguienteWaypoint(currentWP);
  if (cambioOrder) corredor.CambiaLayer(layer);
  if (salto) corredor.Salto();
}

void WayPoint::TriggerLeave(Object& other) {
  if (other.Tag() != "Enemigo") return;
  Corredor* corredor = CorredorDe(other);
  if (!corredor) return;
  enemigo = &other;
  if (freno != 0) corredor->QuitaFreno();
}

}  // namespace derrape
