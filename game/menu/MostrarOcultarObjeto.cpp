#include "game/menu/MostrarOcultarObjeto.h"

#include "engine/core/FieldChecks.h"
#include "engine/core/Object.h"
#include "game/BotonAccion.h"

namespace derrape {

namespace {
constexpr const char* kType = "MostrarOcultarObjeto";
enum Aviso : unsigned { kSinAccion, kSinBoton, kSinObjeto };

std::string Comprobar(const std::string& accion) {
  if (accion.empty() || accion == "mostrar" || accion == "ocultar") return "";
  return "\"" + accion + "\" is neither \"mostrar\" nor \"ocultar\"";
}
}  // namespace

void MostrarOcultarObjeto::Describe(TypeBuilder<MostrarOcultarObjeto>& b) {
  CheckedField(b, "accion", &MostrarOcultarObjeto::accion, FieldCheck<std::string>(Comprobar));
  b.Field("objeto", &MostrarOcultarObjeto::objeto);
}

void MostrarOcultarObjeto::Started() {
  EscucharBoton(*this, kType, avisos_, {kSinAccion, kSinBoton}, accion, [this] {
    if (!objeto) {
      avisos_.Report(*this, kType, kSinObjeto, "objeto is not set; a click shows nothing");
    } else if (accion == "mostrar") {
      mostrar(objeto);
    } else if (accion == "ocultar") {
      ocultar(objeto);
    }
  });
}

void MostrarOcultarObjeto::mostrar(Object* pObjeto) {
  if (pObjeto) pObjeto->SetActive(true);
}

void MostrarOcultarObjeto::ocultar(Object* pObjeto) {
  if (pObjeto) pObjeto->SetActive(false);
}

}  // namespace derrape
