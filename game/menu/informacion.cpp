/*
 * Shows or clears a button's description as the selection moves. Started hooks the first
 * UiSelection found under the scene's roots, and Seleccion does the work both for later changes
 * and for the starting state.
 */
#include "game/menu/informacion.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/ui/UiSelection.h"
#include "engine/ui/UiText.h"

namespace derrape {

namespace {
constexpr const char* kType = "informacion";
enum Aviso : unsigned { kSinSeleccion };
}  // namespace

void informacion::Describe(TypeBuilder<informacion>& b) {
  b.Field("texto", &informacion::texto)
      .Field("texto2", &informacion::texto2)
      .Field("txtinformacion", &informacion::txtinformacion);
}

void informacion::Started() {
  UiSelection* seleccion = nullptr;
  for (const auto& raiz : GetWorld().Roots()) {
    if ((seleccion = raiz->GetInChildren<UiSelection>())) break;
  }
  if (!seleccion) {
    avisos_.Report(*this, kType, kSinSeleccion, "no UiSelection in the scene; no text is shown");
    return;
  }
  seleccion->AddSelectionChangedListener([this](Object* o) { Seleccion(o); });
  // Covers an object that is already selected at this point.
  if (seleccion->Selected() == &GetObject()) Seleccion(&GetObject());
}

void informacion::Seleccion(const Object* seleccionado) {
  if (seleccionado == &GetObject()) {
    elegido_ = true;
    if (texto2) texto2->text = txtinformacion;
  } else if (elegido_) {
    // Without the flag, a change between two other buttons would also clear the shared texts.
    elegido_ = false;
    if (texto) texto->text.clear();
    if (texto2) texto2->text.clear();
  }
}

}  // namespace derrape
