#include "game/frontend/CapaInterfaz.h"

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiImage.h"

namespace derrape {

namespace {
constexpr const char* kType = "CapaInterfaz";
enum Aviso : unsigned { kSinCapa, kSinImagen };
}  // namespace

void CapaInterfaz::Describe(TypeBuilder<CapaInterfaz>& b) {
  b.Field("capa", &CapaInterfaz::capa).ReadOnly("imagen", &CapaInterfaz::imagen_);
}

void CapaInterfaz::Started() {
  imagen_ = GetObject().Get<UiImage>();
  if (!imagen_)
    avisos_.Report(*this, kType, kSinImagen, "no UiImage on the object; the UI is not covered");
  if (!capa) avisos_.Report(*this, kType, kSinCapa, "capa is not set; the UI is not covered");
  LateFrame(0);
}

void CapaInterfaz::LateFrame(float) {
  if (!imagen_) return;
  if (!capa) {
    imagen_->visible = false;
    return;
  }
  imagen_->visible = capa->visible && capa->Live();
  imagen_->color = capa->color;
}

}  // namespace derrape
