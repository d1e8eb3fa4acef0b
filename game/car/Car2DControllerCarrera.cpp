// Car2DController: the race, run each frame and on waypoint contacts, and its ends. Every end
// goes through FinCarrera: the first that starts the main camera's fade-out wins, and nothing
// ends the race a second time.
#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/camera/CambiaCamara.h"
#include "game/camera/CambiaCamaraTipo.h"
#include "game/car/Car2DController.h"
#include "game/car/Car2DControllerAvisos.h"
#include "game/hud/MostrarMensaje.h"
#include "game/opponents/CocheAI4.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

namespace {

using namespace car2d;

// Seconds given to fin_ as the wait after the clock runs out, half of the kEsperaGanar that wins
// use.
constexpr float kEsperaTiempo = 0.5f;
constexpr int kSonidoUltimaVuelta = 9;
constexpr int kSonidoDestruido = 10;
// Drift points that fill the bar; superadaDerrape uses it both as the threshold and as the cap.
constexpr float kPuntosReto = 100;

}  // namespace

// The order matters. Pause requests are answered first, and a pending pause takes precedence over
// a pending resume. While the game is paused only PausaEnCurso runs, so neither the clock nor the
// checks that end the race advance.
void Car2DController::Frame(float dt) {
  if (PausaPedida()) {
    PonerPause();
  } else if (ReanudarPedido()) {
    Resume();
  }
  if (Pausa()) {
    PausaEnCurso();
    return;
  }
  ApagarEstelaTurbo(dt);
  TeclasCamara();
  TamanoTextos();
  TextoVueltas();
  TextoTiempo();
  // This copy comes before Cronometrar, so the game state holds the clock as the previous frame
  // left it. Once Ganar has stored the finish time, terminada_ stops the running clock from
  // overwriting it.
  if (estadoJuego && !terminada_) {
    estadoJuego->minutos = minutos;
    estadoJuego->segundos = segundos;
    estadoJuego->milisegundos = milisegundos;
  }
  Cronometrar(dt);
  if (!CarreraIniciada()) CuentaAtras(dt);
  TextoClasificacion();
  // Checked before FinDeTiempo, so if the last opponent is wrecked in the frame the time runs out,
  // the win gets the first chance to end the race.
  if (Cronometrado() && destruir) ComprobarDestruccion();
  ConvertirTiempo();
  CalculaPosicion();
  Sonido();
  AnimarSalto(dt);
  FinDeTiempo();
}

void Car2DController::TeclasCamara() {
  const Input& input = GetWorld().GetInput();
  if (input.ButtonDown(teclaTipo_.Of(input)) || input.ButtonDown(teclaTipo2_.Of(input))) {
    CambiaCamaraTipo* opcion =
        botonCameraTipo ? botonCameraTipo->GetObject().Get<CambiaCamaraTipo>() : nullptr;
    if (opcion) {
      opcion->Cambia();
    } else {
      avisos_.Report(*this, kType, kSinBotonTipo,
                     "botonCameraTipo has no CambiaCamaraTipo; the camera type key does nothing");
    }
    CambiaCamarTipo();
    CambiaCamaraAltura();
  }
  if (input.ButtonDown(teclaZoom_.Of(input)) || input.ButtonDown(teclaZoom2_.Of(input))) {
    CambiaCamara* opcion = botonCamera ? botonCamera->GetObject().Get<CambiaCamara>() : nullptr;
    if (opcion) {
      opcion->Cambia();
    } else {
      avisos_.Report(*this, kType, kSinBotonCamara,
                     "botonCamera has no CambiaCamara; the camera zoom key does nothing");
    }
    CambiaCamaraAltura();
  }
}

// Pasar does the counting and this method only reacts to its answer. A time extension is announced
// at any waypoint, while the last-lap message and the win are considered only when the waypoint
// completes a lap.
void Car2DController::SiguienteWaypoint(int wp) {
  const PasoWaypoint paso = Pasar(wp, derrapar);
  if (paso.tiempoExtra) Mensaje("TIME EXTENDED!", 2);
  if (!paso.vuelta) return;
  if (paso.ultimaVuelta) {
    Mensaje("LAST LAP!", 3);
    TocarSonido(kSonidoUltimaVuelta);
  }
  if (paso.meta) Ganar();
}

void Car2DController::Ganar() {
  // Tested before anything is stored, so crossing the line after another end has begun leaves the
  // saved time and position alone.
  if (!fin_.Abierta(*this, avisos_)) return;
  ResultadoCarrera r{Mensaje1, Mensaje2, kEsperaGanar, std::nullopt, ""};
  if (estadoJuego) {
    // The result shows the time at the finish line.
    estadoJuego->minutos = minutos;
    estadoJuego->segundos = segundos;
    estadoJuego->milisegundos = milisegundos;
    estadoJuego->posicion = posicion;
    terminada_ = true;
    r.nivelCompletado = Nivel;
    r.registro = "Nivel completado: " + std::to_string(Nivel);
  }
  fin_.Terminar(*this, avisos_, estadoJuego, r);
}

void Car2DController::FinDeTiempo() {
  // This stays true on each frame after the time is up, so the call below repeats and relies on
  // fin_ to accept only the first end.
  if (!Cronometrado() || tiempoAtras > 0) return;
  fin_.Terminar(*this, avisos_, estadoJuego,
                ResultadoCarrera{"EVENT FAILED", "Time Over", kEsperaTiempo, std::nullopt, ""});
}

void Car2DController::ComprobarDestruccion() {
  sumaVidas = 0;
  for (std::size_t i = 0; i < Enemigos.size(); ++i) {
    CocheAI4* ia = Enemigos[i] ? Enemigos[i]->Get<CocheAI4>() : nullptr;
    if (!ia) {
      avisos_.Report(*this, kType, kEnemigosSinIA,
                     "Enemigos[" + std::to_string(i) +
                         "] is not set or has no CocheAI4; it is not raced against");
      continue;
    }
    // The sum is rebuilt from zero on each call, so health of 40, 0 and 25 gives 65 and the race
    // goes on.
    sumaVidas += ia->vida;
    if (ia->vida <= 0 && !ia->destruidoSonido) {
      CocheDestruido();
      // The flag lives on the opponent and limits its wreck to one announcement, though its health
      // stays at zero in later frames.
      ia->destruidoSonido = true;
    }
  }
  // The sum stays at zero after the win, so without the Abierta test the wreck sound would be
  // requested again on each frame of the closing fade.
  if (sumaVidas > 0 || !fin_.Abierta(*this, avisos_)) return;
  CocheDestruido();
  fin_.Terminar(*this, avisos_, estadoJuego,
                ResultadoCarrera{Mensaje1, Mensaje2, kEsperaGanar, Nivel,
                                 "Nivel completado: " + std::to_string(Nivel)});
}

void Car2DController::superadaDerrape() {
  if (!derrapar || puntosDrift < kPuntosReto) return;
  // Caps an overshoot: 112 points become 100 before the race ends.
  puntosDrift = kPuntosReto;
  fin_.Terminar(*this, avisos_, estadoJuego,
                ResultadoCarrera{Mensaje1, Mensaje2, kEsperaGanar, Nivel, "Completado drfit"});
}

void Car2DController::CocheDestruido() { TocarSonido(kSonidoDestruido); }

void Car2DController::Mensaje(const char* texto, float duracion) {
  if (MostrarMensaje* banner = Banner()) banner->Mostrar(texto, duracion, false);
}

}  // namespace derrape
