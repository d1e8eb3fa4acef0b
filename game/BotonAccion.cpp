/*
 * Connects a button-owning component to its Button's click, reporting a missing action or Button
 * through OnceReport.
 */
#include "game/BotonAccion.h"

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/OnceReport.h"

namespace derrape {

void EscucharBoton(Component& dueno, std::string_view tipo, OnceReport& avisos, AvisosBoton claves,
                   const std::string& accion, std::function<void()> pulsar) {
  // There is no return here: `pulsar` is still attached, and an owner lacking both gets both
  // reports.
  if (accion.empty())
    avisos.Report(dueno, tipo, claves.sinAccion, "accion is not set; a click does nothing");
  if (Button* boton = dueno.GetObject().Get<Button>()) {
    boton->AddListener(std::move(pulsar));
  } else {
    avisos.Report(dueno, tipo, claves.sinBoton, "no Button on the object; it cannot be clicked");
  }
}

}  // namespace derrape
