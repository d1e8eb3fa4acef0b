#include "game/twoplayer/CocheDosJugadores.h"

#include <string>
#include <utility>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Trail.h"
#include "game/hud/MostrarMensaje.h"
#include "game/state/EstadoJuego.h"
#include "game/twoplayer/AvisosDos.h"
#include "game/twoplayer/FinDuelo.h"
#include "game/twoplayer/PasosDuelo.h"

namespace derrape {

namespace {

constexpr int kSonidoUltimaVuelta = 9;

}  // namespace

CocheDosJugadores::CocheDosJugadores(int jugador, const char* tipo, const ReglasConduccion& reglas)
    : jugador_(jugador), tipoDuelo_(tipo), reglas_(reglas) {
  HaciaAtras = false;
  defaultResolutionWidth = 1500;
}

ReglasConduccion CocheDosJugadores::ReglasDuelo(int jugador) {
  return ReglasConduccion{jugador, jugador == 1, false, {}};
}

ReglasConduccion CocheDosJugadores::ReglasArena(int jugador, std::function<void()> pausaTactil) {
  // The arena step drifts and grips before the start too: no car is held still until "GO!".
  return ReglasConduccion{jugador, false, true, std::move(pausaTactil)};
}

void CocheDosJugadores::PrepararComun(bool conCamino, bool conEstela) {
  Enlazar(*this, tipoDuelo_, MandosJugador(jugador_), reglas_);
  sonido1dicho = sonido2dicho = sonido3dicho = sonido4dicho = false;
  BuscarEstadoJuego();
  // The HUD texts are the scene's references; no opening zoom, so no camera for the race.
  EnlazarCarrera(*this, tipoDuelo_, avisos_, estadoJuego, sounds, nullptr);
  if (conCamino) GetPath();
  PrepararPiezas();
  if (!conEstela && trail) trail->visible = false;
}

void CocheDosJugadores::PrepararJugadorDuelo(std::size_t sonidosParados) {
  ReiniciarEstadoCarrera();
  PrepararSonidosYDibujo(sonidosParados);
  PrepararJugador(kRestaVelocidadDuelo, kRestaAceleracionDuelo);
  camara_.Enlazar(*this, tipoDuelo_, MiCamara, avisos_, dos::kSinCamara);
  if (estadoJuego) {
    // A match starts top-down and far; the type itself is applied on the first key press.
    CamaraTipo() = 0;
    CamaraDistancia() = 2;
    Nivel = estadoJuego->Nivel;
  }
  CambiaCamaraAltura();
}

int& CocheDosJugadores::CamaraTipo() {
  return jugador_ == 1 ? estadoJuego->camaraTipoP1 : estadoJuego->camaraTipoP2;
}

int& CocheDosJugadores::CamaraDistancia() {
  return jugador_ == 1 ? estadoJuego->distanciaCamaraP1 : estadoJuego->distanciaCamaraP2;
}

void CocheDosJugadores::CambiaCamarTipo() {
  if (estadoJuego) camara_.CambiaCamarTipo(CamaraTipo());
}

void CocheDosJugadores::CambiaCamaraAltura() {
  if (estadoJuego) camara_.CambiaCamaraAltura(CamaraTipo(), CamaraDistancia());
}

void CocheDosJugadores::TeclasCamara() {
  if (!estadoJuego) return;
  const Input& input = GetWorld().GetInput();
  if (input.ButtonDown(jugador_ == 1 ? "Camera" : "Camera P2")) {
    CamaraTipo() = CamaraJugador::Siguiente(CamaraTipo());
    CambiaCamarTipo();
    CambiaCamaraAltura();
  }
  if (input.ButtonDown(jugador_ == 1 ? "Camera Zoom" : "Camera Zoom P2")) {
    CamaraDistancia() = CamaraJugador::Siguiente(CamaraDistancia());
    CambiaCamaraAltura();
  }
}

bool CocheDosJugadores::PasarDuelo(int wp, bool cuentaVueltas) {
  const int vueltas = Vueltas;
  const PasoWaypoint paso = Pasar(wp, true);
  if (!cuentaVueltas) Vueltas = vueltas;
  if (!paso.vuelta || !cuentaVueltas) return false;
  if (paso.ultimaVuelta) {
    Mensaje(TextoUltimaVuelta(jugador_));
    TocarSonido(kSonidoUltimaVuelta);
  }
  return paso.meta;
}

void CocheDosJugadores::TerminarConGanador(int ganador, bool guarda) {
  TerminarDuelo(*this, tipoDuelo_, avisos_, dos::kSinFaderDuelo, estadoJuego,
                ResultadoDuelo{guarda ? ganador : 0, "RACE FINISHED!",
                               "PLAYER " + std::to_string(ganador) + " WINS!"});
}

void CocheDosJugadores::FrameSegundoJugador(float dt) {
  if (Pausa()) return;
  ApagarEstelaTurbo(dt);
  TeclasCamara();
  TextoVueltas();
  ComprobarFin();
  Sonido();
  AnimarSalto(dt);
}

void CocheDosJugadores::Mensaje(const std::string& msj) {
  if (MostrarMensaje* banner = Banner()) banner->Mostrar(msj, 3, false);
}

}  // namespace derrape
