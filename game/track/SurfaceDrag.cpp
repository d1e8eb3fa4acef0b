/*
 * Gives surface triggers their shared steps: EfectoParado finds and silences the effect at start,
 * PisarEntrar plays it and sets the drag on entry, and PisarSalir resets the drag on exit. No
 * state is kept between calls; the caller holds the effect pointer and decides through frena
 * whether the drag changes.
 */
#include "game/track/SurfaceDrag.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/physics/Body.h"
#include "engine/render/Particles.h"
#include "game/OnceReport.h"

namespace derrape {

Body* CuerpoDe(const Object& o) { return o.GetInParent<Body>(); }

bool TagEntre(std::string_view tag, std::initializer_list<std::string_view> tags) {
  for (std::string_view t : tags) {
    if (tag == t) return true;
  }
  return false;
}

namespace {
enum Aviso : unsigned { kSinEfecto, kSinCuerpo };
}  // namespace

Particles* EfectoParado(const Component& c, std::string_view type, std::string_view efecto,
                        OnceReport& avisos) {
  Particles* p = c.GetObject().GetInChildren<Particles>();
  if (p) {
    // The effect may start after the trigger: it must not play on its own start either.
    p->playOnStart = false;
    p->Stop();
  } else {
    avisos.Report(c, type, kSinEfecto,
                  "no Particles on the object or below; no " + std::string(efecto));
  }
  return p;
}

void PisarEntrar(const Component& c, std::string_view type, Particles* efecto, Object& other,
                 bool frena, float friccion, OnceReport& avisos) {
  if (efecto) efecto->Play();
  if (!frena) return;
  if (Body* rb = CuerpoDe(other)) {
    rb->SetLinearDrag(friccion);
  } else {
    avisos.Report(c, type, kSinCuerpo,
                  "\"" + other.Path() + "\" is tagged " + other.Tag() + " but has no Body");
  }
}

void PisarSalir(Object& other, bool frena) {
  if (!frena) return;
  // Sets the fixed 1.5, not the drag held before entry, so leaving one of two overlapping surfaces
  // ends the slowing of both. A missing body is passed over silently here.
  if (Body* rb = CuerpoDe(other)) rb->SetLinearDrag(kDragNormal);
}

}  // namespace derrape
