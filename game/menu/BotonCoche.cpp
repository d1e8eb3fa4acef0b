/*
 * Turns the name in `accion` into a call of a CambioCoche method through a fixed table. Comprobar
 * checks the name as a field value, Started hands EscucharBoton a callback to Pulsar, and Pulsar
 * looks the name up again and makes the call.
 */
#include "game/menu/BotonCoche.h"

#include <array>
#include <string_view>

#include "engine/core/FieldChecks.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/BotonAccion.h"
#include "game/menu/CambioCoche.h"

namespace derrape {

namespace {

constexpr const char* kType = "BotonCoche";
enum Aviso : unsigned { kSinBoton, kSinCambio, kSinAccion };

struct Paso {
  std::string_view nombre;
  void (CambioCoche::*hacer)();
};

constexpr std::array<Paso, 6> kPasos{{
    {"CocheMas", &CambioCoche::CocheMas},
    {"CocheMenos", &CambioCoche::CocheMenos},
    {"CocheMasMulti1P", &CambioCoche::CocheMasMulti1P},
    {"CocheMenosMulti1P", &CambioCoche::CocheMenosMulti1P},
    {"CocheMasMulti2P", &CambioCoche::CocheMasMulti2P},
    {"CocheMenosMulti2P", &CambioCoche::CocheMenosMulti2P},
}};

// The result points into the constant table, so it stays valid; null means the name is not there.
const Paso* Buscar(const std::string& accion) {
  for (const Paso& p : kPasos) {
    if (p.nombre == accion) return &p;
  }
  return nullptr;
}

// The message spells out the names in kPasos by hand, so a new row there needs adding here too.
std::string Comprobar(const std::string& accion) {
  if (accion.empty() || Buscar(accion)) return "";  // Unset: reported when it starts.
  return "must be one of CocheMas, CocheMenos, CocheMasMulti1P, CocheMenosMulti1P, "
         "CocheMasMulti2P, CocheMenosMulti2P; got \"" +
         accion + "\"";
}

}  // namespace

void BotonCoche::Describe(TypeBuilder<BotonCoche>& b) {
  b.Field("cambio", &BotonCoche::cambio);
  CheckedField(b, "accion", &BotonCoche::accion, FieldCheck<std::string>(Comprobar));
}

void BotonCoche::Started() {
  if (!cambio)
    avisos_.Report(*this, kType, kSinCambio, "cambio is not set; the button does nothing");
  EscucharBoton(*this, kType, avisos_, {kSinAccion, kSinBoton}, accion, [this] { Pulsar(); });
}

void BotonCoche::Pulsar() {
  const Paso* p = Buscar(accion);
  // A button with no `cambio` or no known action ignores the click.
  if (cambio && p) (cambio->*(p->hacer))();
}

}  // namespace derrape
