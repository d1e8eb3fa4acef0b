/*
 * Swaps a player car's linear drag on entry and exit, with both events going through Arrastre.
 * Objects without a player tag are ignored.
 */
#include "game/twoplayer/ColliderFriccionP1.h"

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/physics/Body.h"
#include "game/track/SurfaceDrag.h"
#include "game/twoplayer/JugadoresDos.h"

namespace derrape {

namespace {
enum Aviso : unsigned { kSinCuerpo };
}  // namespace

void ColliderFriccionP1::Describe(TypeBuilder<ColliderFriccionP1>& b) {
  b.Field("rb", &ColliderFriccionP1::rb);
}

void ColliderFriccionP1::Arrastre(Object& other, float drag) {
  if (JugadorDe(other) == 0) return;
  // `rb` is shared by both players and overwritten at each crossing, becoming null when the tagged
  // object has no Body.
  rb = CuerpoDe(other);
  if (!rb) {
    avisos_.Report(
        *this, "ColliderFriccionP1", kSinCuerpo,
        "\"" + other.Path() + "\" is tagged " + other.Tag() + " but has no Body to slow down");
    return;
  }
  rb->SetLinearDrag(drag);
}

void ColliderFriccionP1::TriggerEnter(Object& other) { Arrastre(other, kDragZona); }

void ColliderFriccionP1::TriggerLeave(Object& other) { Arrastre(other, kDragFuera); }

}  // namespace derrape
