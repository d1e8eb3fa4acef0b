/*
 * Raises the linear drag of a Player-tagged object's body while it is inside the trigger and puts
 * the game state's drag back when it leaves. Started looks up that state; TriggerEnter stores the
 * body in rb, and TriggerLeave acts only on that same body. Without a game state the raised drag
 * stays.
 */
#include "game/track/ColliderFriccion.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "game/race/Corredor.h"
#include "game/state/EstadoJuego.h"
#include "game/track/SurfaceDrag.h"

namespace derrape {

namespace {
constexpr const char* kType = "ColliderFriccion";
enum Aviso : unsigned { kSinEstado, kJugadorSinCoche, kJugadorSinCuerpo };
constexpr const char* kTagJugador = "Player";
}  // namespace

void ColliderFriccion::Describe(TypeBuilder<ColliderFriccion>& b) {
  b.Field("rb", &ColliderFriccion::rb).Field("estadoJuego", &ColliderFriccion::estadoJuego);
}

void ColliderFriccion::Started() {
  Object* o = GetWorld().Find("EstadoJuego");
  estadoJuego = o ? o->Get<EstadoJuego>() : nullptr;
  if (!estadoJuego) {
    avisos_.Report(*this, kType, kSinEstado,
                   "no object \"EstadoJuego\" with an EstadoJuego; a car leaving keeps drag " +
                       std::to_string(kDragZona));
  }
}

void ColliderFriccion::TriggerEnter(Object& other) {
  if (other.Tag() != kTagJugador) return;
  // The drift fails before the drag changes.
  if (Corredor* coche = other.Get<Corredor>()) {
    if (coche->JuzgandoDerrape()) coche->ColisionEnDerrape();
  } else {
    avisos_.Report(*this, kType, kJugadorSinCoche,
                   "\"" + other.Path() + "\" is tagged Player but has no Car2DController");
  }
  // Replaces the stored body even with null, so a later leave cannot act on a body from an earlier
  // entry.
  rb = CuerpoDe(other);
  if (!rb) {
    avisos_.Report(*this, kType, kJugadorSinCuerpo,
                   "\"" + other.Path() + "\" is tagged Player but has no Body to slow down");
    return;
  }
  rb->SetLinearDrag(kDragZona);
}

void ColliderFriccion::TriggerLeave(Object& other) {
  if (other.Tag() != kTagJugador) return;
  // Null is ruled out first: an object without a body also yields null and would otherwise match
  // an empty rb.
  if (!rb || CuerpoDe(other) != rb) return;
  if (!estadoJuego) return;  // Reported at start.
  rb->SetLinearDrag(estadoJuego->drag);
}

}  // namespace derrape
