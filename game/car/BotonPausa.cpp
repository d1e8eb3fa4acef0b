#include "game/car/BotonPausa.h"

#include <array>
#include <string_view>

#include "engine/core/FieldChecks.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/BotonAccion.h"
#include "game/camera/CambiaCamara.h"
#include "game/camera/CambiaCamaraTipo.h"
#include "game/car/Car2DController.h"
#include "game/frontend/CambiaFull.h"
#include "game/frontend/CambiaSonido.h"
#include "game/frontend/OpcionesJuego.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

namespace {

constexpr const char* kType = "BotonPausa";
enum Aviso : unsigned { kSinBoton, kSinCoche, kSinEstado, kSinOpcion, kSinIcono, kSinAccion };

// Each name here needs its branch in Pulsar: a name without one would pass the field check, then
// do nothing when clicked.
constexpr std::array<std::string_view, 7> kAcciones = {"Resume",     "Reset",  "Exit", "Camara",
                                                       "CamaraTipo", "Sonido", "Full"};

// An empty result accepts the value, any other text is the reason for refusal. The match is exact,
// so "resume" is refused. The names in the message are written by hand and must follow kAcciones.
std::string AccionValida(const std::string& accion) {
  for (std::string_view a : kAcciones) {
    if (accion == a) return "";
  }
  return "must be one of Resume, Reset, Exit, Camara, CamaraTipo, Sonido, Full; got \"" + accion +
         "\"";
}

}  // namespace

void BotonPausa::Describe(TypeBuilder<BotonPausa>& b) {
  b.Field("coche", &BotonPausa::coche);
  CheckedField(b, "accion", &BotonPausa::accion, FieldCheck<std::string>(AccionValida));
  b.ReadOnly("estado", &BotonPausa::estado_);
}

void BotonPausa::Started() {
  if (Object* o = GetWorld().Find("EstadoJuego")) estado_ = o->Get<EstadoJuego>();
  EscucharBoton(*this, kType, avisos_, {kSinAccion, kSinBoton}, accion, [this] { Pulsar(); });
}

void BotonPausa::Pulsar() {
  // These two come before the car check because they work without a car.
  if (accion == "Sonido") return Sonido();
  if (accion == "Full") return PantallaCompleta();
  if (!coche) {
    avisos_.Report(*this, kType, kSinCoche, "coche is not set; \"" + accion + "\" does nothing");
    return;
  }
  if (accion == "Resume") {
    coche->Resume();
  } else if (accion == "Reset") {
    coche->Reset();
  } else if (accion == "Exit") {
    coche->Exit();
  } else if (accion == "Camara") {
    if (auto* opcion = GetObject().Get<CambiaCamara>()) {
      opcion->Cambia();
    } else {
      avisos_.Report(*this, kType, kSinOpcion, "no CambiaCamara on the object; nothing cycles");
    }
    // Runs even when the option component is missing; the car then applies the distance already
    // chosen.
    coche->CambiaCamaraAltura();
  } else if (accion == "CamaraTipo") {
    if (auto* opcion = GetObject().Get<CambiaCamaraTipo>()) {
      opcion->Cambia();
    } else {
      avisos_.Report(*this, kType, kSinOpcion, "no CambiaCamaraTipo on the object; nothing cycles");
    }
    coche->CambiaCamarTipo();
    coche->CambiaCamaraAltura();
  }
}

void BotonPausa::Sonido() {
  if (!estado_) {
    avisos_.Report(*this, kType, kSinEstado, "no EstadoJuego object; the sound stays as it is");
    return;
  }
  AlternarSonido(*estado_);
  if (auto* icono = GetObject().Get<CambiaSonido>()) {
    icono->Cambia();
  } else {
    avisos_.Report(*this, kType, kSinIcono, "no CambiaSonido on the object; the icon stays");
  }
}

void BotonPausa::PantallaCompleta() {
  AlternarPantallaCompleta(GetWorld().App());
  if (auto* icono = GetObject().Get<CambiaFull>()) {
    icono->Cambia();
  } else {
    avisos_.Report(*this, kType, kSinIcono, "no CambiaFull on the object; the icon stays");
  }
}

}  // namespace derrape
