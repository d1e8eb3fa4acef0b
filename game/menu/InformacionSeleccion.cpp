/*
 * Follows the scene's selection through a listener and fills or empties a shared description text
 * accordingly.
 */
#include "game/menu/InformacionSeleccion.h"

#include "engine/core/World.h"
#include "engine/ui/UiSelection.h"

namespace derrape {

void InformacionSeleccion::Started() {
  Empezar();
  txtinformacion = Calcular();
  // Only the first UiSelection found among the roots is followed. An object already selected by
  // then is handled directly, since the listener was not there for that change.
  for (const auto& raiz : GetWorld().Roots()) {
    if (auto* seleccion = raiz->GetInChildren<UiSelection>()) {
      seleccion->AddSelectionChangedListener([this](Object* o) { Seleccion(o); });
      if (seleccion->Selected() == &GetObject()) Seleccion(&GetObject());
      break;
    }
  }
}

void InformacionSeleccion::Frame(float) {
  std::string ahora = Calcular();
  if (ahora != txtinformacion) txtinformacion = std::move(ahora);
}

void InformacionSeleccion::Seleccion(const Object* seleccionado) {
  if (seleccionado == &GetObject()) {
    elegido_ = true;
    if (texto) texto->text = txtinformacion;
  } else if (elegido_) {
    elegido_ = false;
    if (texto) texto->text.clear();
  }
}

}  // namespace derrape
