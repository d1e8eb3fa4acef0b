/*
 * Runs a lobby operation chosen by name. The same table serves the check of the field's value,
 * through Comprobar, and the lookup at each click, through Pulsar, so both accept the same names.
 * Started finds the lobby and hooks the button; with no lobby a click does nothing.
 */
#include "game/online/BotonRed.h"

#include <array>
#include <string_view>

#include "engine/core/FieldChecks.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/BotonAccion.h"
#include "game/online/NetworkManager.h"

namespace derrape {

namespace {

constexpr const char* kType = "BotonRed";
enum Aviso : unsigned { kSinBoton, kSinLobby, kSinAccion };

struct Operacion {
  std::string_view nombre;
  // One signature fits all the operations, though only PonerCodigo uses the number. The lambdas
  // capture nothing, which lets them convert to a plain pointer.
  void (*hacer)(NetworkManager&, int);
};

// The size must grow with each new entry: too small does not compile, and too large leaves an
// entry with an empty name and a null pointer.
constexpr std::array<Operacion, 13> kOperaciones{{
    {"Conectar", [](NetworkManager& n, int) { n.Conectar(); }},
    {"botonPulsado", [](NetworkManager& n, int) { n.botonPulsado(); }},
    {"EntrarEnRoom", [](NetworkManager& n, int) { n.EntrarEnRoom(); }},
    {"CreateGame", [](NetworkManager& n, int) { n.CreateGame(); }},
    {"CreatePrivate", [](NetworkManager& n, int) { n.CreatePrivate(); }},
    {"PonerCodigo", [](NetworkManager& n, int d) { n.PonerCodigo(d); }},
    {"BorrarCodigo", [](NetworkManager& n, int) { n.BorrarCodigo(); }},
    {"JoinPrivate", [](NetworkManager& n, int) { n.JoinPrivate(); }},
    {"CallLoadRace", [](NetworkManager& n, int) { n.CallLoadRace(); }},
    {"MasterBorraSala", [](NetworkManager& n, int) { n.MasterBorraSala(); }},
    {"ResetToMenu", [](NetworkManager& n, int) { n.ResetToMenu(); }},
    {"ListaRooms", [](NetworkManager& n, int) { n.ListaRooms(); }},
    {"DesconectarCliente", [](NetworkManager& n, int) { n.DesconectarCliente(); }},
}};

// Null for an unknown name; otherwise a pointer into the constant table, which stays valid.
const Operacion* Buscar(const std::string& accion) {
  for (const Operacion& o : kOperaciones) {
    if (o.nombre == accion) return &o;
  }
  return nullptr;
}

std::string Comprobar(const std::string& accion) {
  if (accion.empty() || Buscar(accion)) return "";  // Unset: reported when it starts.
  return "\"" + accion +
         "\" is not a lobby operation (Conectar, botonPulsado, PonerCodigo, CallLoadRace, ...)";
}

}  // namespace

void BotonRed::Describe(TypeBuilder<BotonRed>& b) {
  CheckedField(b, "accion", &BotonRed::accion, FieldCheck<std::string>(Comprobar));
  b.Field("numero", &BotonRed::numero);
}

void BotonRed::Started() {
  if (Object* o = GetWorld().Find("NetworkManager")) lobby_ = o->Get<NetworkManager>();
  if (!lobby_) {
    avisos_.Report(*this, kType, kSinLobby,
                   "no NetworkManager on the object \"NetworkManager\"; the button does nothing");
  }
  EscucharBoton(*this, kType, avisos_, {kSinAccion, kSinBoton}, accion, [this] { Pulsar(); });
}

void BotonRed::Pulsar() {
  const Operacion* o = Buscar(accion);
  // An empty `accion` passes the field check, so the lookup can still give null here.
  if (lobby_ && o) o->hacer(*lobby_, numero);
}

}  // namespace derrape
