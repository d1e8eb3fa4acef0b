#include "game/track/PisarOil.h"

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/render/Particles.h"
#include "game/track/SurfaceDrag.h"

namespace derrape {

namespace {
constexpr const char* kType = "PisarOil";

bool Frena(const Object& o) { return TagEntre(o.Tag(), {"Player", "Player1", "Player2"}); }
}  // namespace

void PisarOil::Describe(TypeBuilder<PisarOil>& b) {
  b.Field("humo", &PisarOil::humo).Field("friccion", &PisarOil::friccion);
}

void PisarOil::Started() { humo = EfectoParado(*this, kType, "splash", avisos_); }

// Whatever drives on it raises the splash, also a car it does not slow.
void PisarOil::TriggerEnter(Object& other) {
  PisarEntrar(*this, kType, humo, other, Frena(other), friccion, avisos_);
}

void PisarOil::TriggerLeave(Object& other) { PisarSalir(other, Frena(other)); }

}  // namespace derrape
