/*
 * Runs a UIManager operation chosen by name when a menu button is clicked. A table maps each name
 * in `accion` to a small function that calls the manager with the button's `numero`, its `texto`
 * or neither. Started finds the manager on the main camera and hands EscucharBoton a callback to
 * Pulsar, which looks up the name, runs the operation and then refreshes any sound or fullscreen
 * icon on the same object.
 */
#include "game/menu/BotonMenu.h"

#include <array>
#include <string_view>

#include "engine/core/FieldChecks.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/BotonAccion.h"
#include "game/frontend/CambiaFull.h"
#include "game/frontend/CambiaSonido.h"
#include "game/menu/UIManager.h"

namespace derrape {

namespace {

constexpr const char* kType = "BotonMenu";
enum Aviso : unsigned { kSinBoton, kSinManager, kSinAccion };

// One signature serves every row, so Pulsar can call any of them alike; a row ignores the
// arguments its operation does not use. The lambdas capture nothing, which is what lets them be
// stored as plain function pointers.
struct Operacion {
  std::string_view nombre;
  void (*hacer)(UIManager&, int, const std::string&);
};

// NOLINTBEGIN(bugprone-easily-swappable-parameters): one signature for every operation.
constexpr std::array<Operacion, 27> kOperaciones{{
    {"CambiaEstado", [](UIManager& m, int n, const std::string&) { m.CambiaEstado(n); }},
    {"Salida", [](UIManager& m, int, const std::string&) { m.Salida(); }},
    {"SalirJuego", [](UIManager& m, int, const std::string&) { m.SalirJuego(); }},
    {"Twitter", [](UIManager& m, int, const std::string&) { m.Twitter(); }},
    {"Facebook", [](UIManager& m, int, const std::string&) { m.Facebook(); }},
    {"Web", [](UIManager& m, int, const std::string&) { m.Web(); }},
    {"BotonJunior", [](UIManager& m, int, const std::string&) { m.BotonJunior(); }},
    {"BotonSenior", [](UIManager& m, int, const std::string&) { m.BotonSenior(); }},
    {"BotonMaster", [](UIManager& m, int, const std::string&) { m.BotonMaster(); }},
    {"BotonOnline", [](UIManager& m, int, const std::string&) { m.BotonOnline(); }},
    {"BotonStartPulsado", [](UIManager& m, int, const std::string&) { m.BotonStartPulsado(); }},
    {"BotonPulsado", [](UIManager& m, int, const std::string&) { m.BotonPulsado(); }},
    {"MultiBotonPulsado", [](UIManager& m, int n, const std::string&) { m.MultiBotonPulsado(n); }},
    {"MultiBotonPulsadoBatalla",
     [](UIManager& m, int n, const std::string&) { m.MultiBotonPulsadoBatalla(n); }},
    {"SonidoBoton", [](UIManager& m, int, const std::string&) { m.SonidoBoton(); }},
    {"SonidoBoton2", [](UIManager& m, int, const std::string&) { m.SonidoBoton2(); }},
    {"PonerNivel", [](UIManager& m, int n, const std::string&) { m.PonerNivel(n); }},
    {"MultiPonerNivel", [](UIManager& m, int n, const std::string&) { m.MultiPonerNivel(n); }},
    {"Borrar", [](UIManager& m, int, const std::string&) { m.Borrar(); }},
    {"MultiBorrar", [](UIManager& m, int, const std::string&) { m.MultiBorrar(); }},
    {"CambiaEscena1", [](UIManager& m, int, const std::string& t) { m.CambiaEscena1(t); }},
    {"CambiaEscena2", [](UIManager& m, int, const std::string& t) { m.CambiaEscena2(t); }},
    {"CambiaMensaje1", [](UIManager& m, int, const std::string& t) { m.CambiaMensaje1(t); }},
    {"CambiaMensaje2", [](UIManager& m, int, const std::string& t) { m.CambiaMensaje2(t); }},
    {"CambiaCoche", [](UIManager& m, int, const std::string& t) { m.CambiaCoche(t); }},
    {"Fullscreen", [](UIManager& m, int, const std::string&) { m.Fullscreen(); }},
    {"Sonido", [](UIManager& m, int, const std::string&) { m.Sonido(); }},
}};
// NOLINTEND(bugprone-easily-swappable-parameters)

const Operacion* Buscar(const std::string& accion) {
  // Names must match exactly, capitals included. No row has an empty name, so an unset `accion`
  // gives null.
  for (const Operacion& o : kOperaciones) {
    if (o.nombre == accion) return &o;
  }
  return nullptr;
}

// An empty result means the value is accepted. The message gives only a few names as examples, so
// it need not change when the table grows.
std::string Comprobar(const std::string& accion) {
  if (accion.empty() || Buscar(accion)) return "";  // Unset: reported when it starts.
  return "\"" + accion + "\" is not a menu operation (CambiaEstado, PonerNivel, BotonPulsado, ...)";
}

}  // namespace

// Stricter than Comprobar: an empty name is not valid here, though it is accepted as a field
// value.
bool AccionMenuValida(const std::string& accion) { return Buscar(accion) != nullptr; }

void BotonMenu::Describe(TypeBuilder<BotonMenu>& b) {
  CheckedField(b, "accion", &BotonMenu::accion, FieldCheck<std::string>(Comprobar));
  // The manager is exposed for reading only, because Started looks it up and would overwrite any
  // value set before.
  b.Field("numero", &BotonMenu::numero)
      .Field("texto", &BotonMenu::texto)
      .ReadOnly("manager", &BotonMenu::manager_);
}

void BotonMenu::Started() {
  // Looked up once; a main camera that changes later is not noticed. No camera and a camera
  // without a UIManager both leave the pointer null and give the same report.
  Camera* camara = MainCamera(GetWorld());
  manager_ = camara ? camara->GetObject().Get<UIManager>() : nullptr;
  if (!manager_) {
    avisos_.Report(*this, kType, kSinManager,
                   "no UIManager on the main camera; the button does nothing");
  }
  // Done even when no manager was found; Pulsar then returns without acting.
  EscucharBoton(*this, kType, avisos_, {kSinAccion, kSinBoton}, accion, [this] { Pulsar(); });
}

void BotonMenu::Pulsar() {
  const Operacion* o = Buscar(accion);
  if (!manager_ || !o) return;
  // Has to come before the icon updates, so that they run after the operation has taken effect.
  // With `accion` "PonerNivel" and `numero` 3 this calls PonerNivel(3), and `texto` goes unused.
  o->hacer(*manager_, numero, texto);
  // An option button shows the new state at once.
  if (auto* icono = GetObject().Get<CambiaSonido>()) icono->Cambia();
  // Both icons are optional, and an object that has neither simply runs its operation.
  if (auto* icono = GetObject().Get<CambiaFull>()) icono->Cambia();
}

}  // namespace derrape
