#include "game/menu/GUIBoton.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"

namespace derrape {

namespace {
constexpr const char* kType = "GUIBoton";
enum Aviso : unsigned { kSinImagen };
}  // namespace

void GUIBoton::Describe(TypeBuilder<GUIBoton>& b) {
  b.Field("spriteBoton", &GUIBoton::spriteBoton).Field("posVisible", &GUIBoton::posVisible);
}

void GUIBoton::Started() {
  spriteBoton = GetObject().Get<UiImage>();
  if (!spriteBoton)
    avisos_.Report(*this, kType, kSinImagen, "no UiImage on the object; nothing is pressed");
}

void GUIBoton::Frame(float) {
  if (!spriteBoton || !spriteBoton->visible) return;
  const AppState& app = GetWorld().App();
  const Vec2 screen(static_cast<float>(app.ScreenWidth()), static_cast<float>(app.ScreenHeight()));
  Vec2 topLeft, size;
  ElementScreenBox(*spriteBoton, screen, topLeft, size);
  switch (pulsador_.Seguir(GetWorld().GetInput(), topLeft, size)) {
    case Pulsador::Paso::kEmpieza:
      Colocar(true);
      break;
    case Pulsador::Paso::kTermina:
      Colocar(false);
      break;
    case Pulsador::Paso::kNada:
      break;
  }
}

void GUIBoton::LateFrame(float) {
  if (pulsador_.Apretado()) Colocar(true);
}

void GUIBoton::Colocar(bool hundido) {
  if (!spriteBoton) return;
  const float d = hundido ? kHundido : 0;
  spriteBoton->position = Vec2(posVisible.x + d, posVisible.y + d);
}

void GUIBoton::CambiarVisibilidasd(bool pVisible) {
  if (spriteBoton) spriteBoton->visible = pVisible;
}

}  // namespace derrape
