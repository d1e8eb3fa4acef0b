/*
 * Takes the UiImage from its own object at the start and picks its picture from the application's
 * current screen mode; there is no per-frame check, so a later change shows only after another
 * call to Cambia.
 */
#include "game/frontend/CambiaFull.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/ui/UiImage.h"

namespace derrape {

namespace {
constexpr const char* kType = "CambiaFull";
enum Aviso : unsigned { kSinImagen };
}  // namespace

void CambiaFull::Describe(TypeBuilder<CambiaFull>& b) {
  b.Field("full", &CambiaFull::full)
      .Field("window", &CambiaFull::window)
      .Field("image", &CambiaFull::image);
}

void CambiaFull::Started() {
  image = GetObject().Get<UiImage>();
  if (!image)
    avisos_.Report(*this, kType, kSinImagen, "no UiImage on the button; no icon is shown");
  Cambia();
}

void CambiaFull::Cambia() {
  if (image) image->picture = GetWorld().App().FullScreen() ? window : full;
}

}  // namespace derrape
