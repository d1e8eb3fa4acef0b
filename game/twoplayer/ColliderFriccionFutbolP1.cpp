#include "game/twoplayer/ColliderFriccionFutbolP1.h"

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/physics/Body.h"
#include "game/track/SurfaceDrag.h"
#include "game/twoplayer/Car2DControllerFutbolP1.h"

namespace derrape {

namespace {
constexpr const char* kType = "ColliderFriccionFutbolP1";
enum Aviso : unsigned { kSinCoche, kSinCuerpo };
}  // namespace

void ColliderFriccionFutbolP1::Describe(TypeBuilder<ColliderFriccionFutbolP1>& b) {
  b.Field("rb", &ColliderFriccionFutbolP1::rb)
      .Field("coche", &ColliderFriccionFutbolP1::coche)
      .Field("p1", &ColliderFriccionFutbolP1::p1);
}

void ColliderFriccionFutbolP1::TriggerEnter(Object& other) {
  if (other.Tag() != kTagPelota) return;
  rb = CuerpoDe(other);
  if (!coche) {
    avisos_.Report(*this, kType, kSinCoche, "coche is not set; goals in it are not counted");
  } else if (p1) {
    coche->golP1();
  } else {
    coche->golP2();
  }
  if (!rb) {
    avisos_.Report(*this, kType, kSinCuerpo,
                   "\"" + other.Path() + "\" is tagged Pelota but has no Body to slow down");
    return;
  }
  rb->SetLinearDrag(kDragPelota);
  rb->SetMass(kMasaPelota);
}

}  // namespace derrape
