#include "game/menu/HighlightFix.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSelection.h"

namespace derrape {

namespace {
constexpr const char* kType = "HighlightFix";
enum Aviso : unsigned { kSinBoton, kSinSeleccion };
}  // namespace

void HighlightFix::Started() {
  boton_ = GetObject().Get<Button>();
  if (!boton_) avisos_.Report(*this, kType, kSinBoton, "no Button on the object; nothing to fix");
  for (const auto& raiz : GetWorld().Roots()) {
    if ((seleccion_ = raiz->GetInChildren<UiSelection>())) break;
  }
  if (!seleccion_)
    avisos_.Report(*this, kType, kSinSeleccion,
                   "no UiSelection in the scene; the pointer does not move the selection");
}

void HighlightFix::Frame(float) {
  if (!boton_) return;
  const bool encima = boton_->Highlighted();
  if (encima && !encima_ && seleccion_ && boton_->interactable && !boton_->Selected())
    seleccion_->Select(&GetObject());
  const bool seleccionado = boton_->Selected();
  if (seleccionado_ && !seleccionado) boton_->SetHighlighted(false);
  encima_ = boton_->Highlighted();
  seleccionado_ = seleccionado;
}

}  // namespace derrape
