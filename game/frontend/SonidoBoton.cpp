#include "game/frontend/SonidoBoton.h"

#include <array>
#include <string_view>

#include "engine/audio/Sound.h"
#include "engine/core/FieldChecks.h"
#include "engine/core/World.h"
#include "game/BotonAccion.h"
#include "game/frontend/CambiaFull.h"
#include "game/frontend/CambiaSonido.h"
#include "game/frontend/OpcionesJuego.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

namespace {

constexpr const char* kType = "SonidoBoton";
enum Aviso : unsigned { kSinEstado, kSinAudio, kSinAccion, kSinBoton };

constexpr std::array<std::string_view, 3> kAcciones{"Sonido", "CambiaSonido", "Fullscreen"};

std::string Comprobar(const std::string& accion) {
  if (accion.empty()) return "";  // Unset: reported when it starts.
  for (std::string_view a : kAcciones) {
    if (a == accion) return "";
  }
  return "\"" + accion + "\" is not an option button's action (Sonido, CambiaSonido, Fullscreen)";
}

}  // namespace

void SonidoBoton::Describe(TypeBuilder<SonidoBoton>& b) {
  b.Field("estadoJuego", &SonidoBoton::estadoJuego).Field("audio", &SonidoBoton::audio);
  CheckedField(b, "accion", &SonidoBoton::accion, FieldCheck<std::string>(Comprobar));
}

void SonidoBoton::Started() {
  if (Object* o = GetWorld().Find("EstadoJuego")) estadoJuego = o->Get<EstadoJuego>();
  if (!estadoJuego)
    avisos_.Report(*this, kType, kSinEstado, "no EstadoJuego object; the sound option stays");
  audio = GetObject().Get<Sound>();
  EscucharBoton(*this, kType, avisos_, {kSinAccion, kSinBoton}, accion, [this] { Pulsar(); });
}

void SonidoBoton::Pulsar() {
  if (accion == "Sonido") {
    Sonido();
  } else if (accion == "CambiaSonido") {
    CambiaSonido();
  } else if (accion == "Fullscreen") {
    Fullscreen();
  }
}

void SonidoBoton::Sonido() {
  if (!estadoJuego || !estadoJuego->EsSonido()) return;
  if (audio) {
    audio->Play();
  } else {
    avisos_.Report(*this, kType, kSinAudio, "no Sound on the object; the button is silent");
  }
}

void SonidoBoton::CambiaSonido() {
  if (!estadoJuego) return;
  AlternarSonido(*estadoJuego);
  if (auto* icono = GetObject().Get<derrape::CambiaSonido>()) icono->Cambia();
}

void SonidoBoton::Fullscreen() {
  AlternarPantallaCompleta(GetWorld().App());
  if (auto* icono = GetObject().Get<CambiaFull>()) icono->Cambia();
}

}  // namespace derrape
