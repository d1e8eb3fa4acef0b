#include "game/track/PisarCono.h"

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/render/Particles.h"
#include "game/track/SurfaceDrag.h"

namespace derrape {

namespace {
constexpr const char* kType = "PisarCono";

bool Frena(const Object& o) { return TagEntre(o.Tag(), {"Player"}); }
}  // namespace

void PisarCono::Describe(TypeBuilder<PisarCono>& b) {
  b.Field("humo", &PisarCono::humo).Field("friccion", &PisarCono::friccion);
}

void PisarCono::Started() { humo = EfectoParado(*this, kType, "dust", avisos_); }

// Whatever drives on it raises the dust, also a car it does not slow.
void PisarCono::TriggerEnter(Object& other) {
  PisarEntrar(*this, kType, humo, other, Frena(other), friccion, avisos_);
}

void PisarCono::TriggerLeave(Object& other) { PisarSalir(other, Frena(other)); }

}  // namespace derrape
