#include "game/track/PisarCono.h"

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/physics/Body.h"
#include "engine/render/Particles.h"
#include "game/track/SurfaceDrag.h"

namespace derrape {

namespace {
constexpr const char* kType = "PisarCono";
enum Aviso : unsigned { kSinHumo, kSinCuerpo };

bool Frena(const Object& o) { return TagEntre(o.Tag(), {"Player"}); }
}  // namespace

void PisarCono::Describe(TypeBuilder<PisarCono>& b) {
  b.Field("humo", &PisarCono::humo).Field("friccion", &PisarCono::friccion);
}

void PisarCono::Started() {
  humo = GetObject().GetInChildren<Particles>();
  if (humo) {
    // The effect may start after this component: it must not play on its own start either.
    humo->playOnStart = false;
    humo->Stop();
  } else {
    avisos_.Report(*this, kType, kSinHumo, "no Particles on the object or below; no dust");
  }
}

void PisarCono::TriggerEnter(Object& other) {
  // Whatever drives on it raises the effect, also a car it does not slow.
  if (humo) humo->Play();
  if (!Frena(other)) return;
  if (Body* rb = CuerpoDe(other)) {
    rb->SetLinearDrag(friccion);
  } else {
    avisos_.Report(*this, kType, kSinCuerpo,
                   "\"" + other.Path() + "\" is tagged " + other.Tag() + " but has no Body");
  }
}

void PisarCono::TriggerLeave(Object& other) {
  if (!Frena(other)) return;
  if (Body* rb = CuerpoDe(other)) rb->SetLinearDrag(kDragNormal);
}

}  // namespace derrape
