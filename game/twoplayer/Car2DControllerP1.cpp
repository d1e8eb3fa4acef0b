#include "game/twoplayer/Car2DControllerP1.h"

#include "engine/audio/Sound.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/render/Trail.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSelection.h"
#include "engine/ui/UiText.h"
#include "game/race/SombraFollow.h"
#include "game/state/EstadoJuego.h"
#include "game/track/WayPoint.h"
#include "game/twoplayer/AvisosDos.h"
#include "game/twoplayer/CamposJugador1.h"
#include "game/twoplayer/Car2DControllerP2.h"
#include "game/twoplayer/FinDuelo.h"

namespace derrape {

namespace {

constexpr const char* kType = "Car2DControllerP1";
constexpr int kJugador = 1;
constexpr float kMilisegundosBatalla = 3000;
constexpr float kTiempoAtras = 9000;

}  // namespace

Car2DControllerP1::Car2DControllerP1() : Car2DControllerP1(kType) {}

Car2DControllerP1::Car2DControllerP1(const char* tipo)
    : CocheDuelo(kJugador, tipo), fin_(tipo, dos::kSinFaderDuelo) {}

void Car2DControllerP1::Describe(TypeBuilder<Car2DControllerP1>& b) {
  DescribeJugador1(b, "batalla", &Car2DControllerP1::batalla, true);
}

void Car2DControllerP1::Started() {
  World& world = GetWorld();
  PrepararDuelo();
  HaciaAtras = PartidoCronometrado();
  milisegundos = HaciaAtras ? kMilisegundosBatalla : 0;
  PrepararJugadorDuelo(3);
  if (!EnemigoActual) {
    avisos_.Report(*this, TipoDuelo(), dos::kSinEnemigo,
                   "EnemigoActual is not set; player 1 is always shown first");
  }
  world.App().SetCursorVisible(false);
  seleccion_ = nullptr;
  for (const auto& raiz : world.Roots()) {
    if ((seleccion_ = raiz->GetInChildren<UiSelection>())) break;
  }
  botonesCamara_ = false;
  EnlazarPausa(*this, TipoDuelo(), avisos_, estadoJuego, fin_, seleccion_);
  tiempoAtras = kTiempoAtras;
}

void Car2DControllerP1::Frame(float dt) {
  if (PausaPedida()) PonerPause();
  if (Pausa()) {
    PausaEnCurso();
    return;
  }
  ApagarEstelaTurbo(dt);
  TeclasCamara();
  TextoVueltas();
  TextoTiempo();  // A timed match shows the time left.
  FinPartido();
  if (estadoJuego) {
    estadoJuego->minutos = minutos;
    estadoJuego->segundos = segundos;
    estadoJuego->milisegundos = milisegundos;
  }
  Cronometrar(dt);
  if (!CarreraIniciada()) {
    CuentaAtras(dt);
    if (CarreraIniciada()) TrasCuentaAtras();
  }
  TextosPosicion();  // Last frame's place.
  ConvertirTiempo();
  CalculaPosicionDuelo();
  Sonido();
  AnimarSalto(dt);
}

void Car2DControllerP1::FinPartido() {
  if (batalla) FinBatalla();
}

void Car2DControllerP1::PausaTactil() { PonerPause(); }

// Only this car's own health ends the battle early here; the rival's is read just to compare at
// time-up. For example, 30 against 50 gives player 2 the win, 50 against 50 gives it to player 1,
// and so does a missing rival.
void Car2DControllerP1::FinBatalla() {
  if (vida <= 0) TerminarConGanador(2);
  // At time-up the healthier car wins; equal health goes to player 1.
  if (tiempoAtras <= 0) TerminarConGanador(EnemigoActual && vida < EnemigoActual->vida ? 2 : 1);
}

// Both labels come from this car's place, so they can't show the same rank: 1 gives "1st" and
// "2nd", and any other value gives the reverse.
void Car2DControllerP1::TextosPosicion() {
  if (posTexto) posTexto->text = posicion == 1 ? "1st" : "2nd";
  if (posTextoP2) posTextoP2->text = posicion == 1 ? "2nd" : "1st";
}

void Car2DControllerP1::CalculaPosicionDuelo() {
  // The race's placing against one rival: behind when the other car passed more waypoints, or
  // as many and is strictly nearer this car's next waypoint.
  Enemigos.clear();
  // The list is emptied and refilled on each call, so it holds one rival at most and follows a
  // change of EnemigoActual.
  if (EnemigoActual) Enemigos.push_back(&EnemigoActual->GetObject());
  CalculaPosicion();
}

void Car2DControllerP1::SiguienteWaypoint(int wp) {
  if (!PasarDuelo(wp) || !DueloAbierto(*this, TipoDuelo(), avisos_, dos::kSinFaderDuelo)) return;
  if (estadoJuego) {
    estadoJuego->minutos = minutos;
    estadoJuego->segundos = segundos;
    estadoJuego->milisegundos = milisegundos;
    estadoJuego->posicion = posicion;
  }
  TerminarConGanador(kJugador);
}

void Car2DControllerP1::PonerPause() {
  // If Pausar refuses, nothing below happens: the sounds go on, the body is not frozen and no
  // music starts.
  if (!Pausar()) return;
  // Stops the first three sounds at most; the second bound covers a shorter list, so with two
  // sounds only 0 and 1 are stopped.
  for (std::size_t n = 0; n < 3 && n < sounds.size(); ++n) sounds[n]->Stop();
  CongelarCuerpo(rb);
  // Uses estadoJuego without a null test, so EsSonido must be false whenever there is no game
  // state.
  if (EsSonido()) estadoJuego->IniciarMusica();
}

// Undoes the pause and the frozen body but not the music or the car's sounds, which Resume handles
// itself.
void Car2DControllerP1::QuitarPause() {
  Reanudar();
  LiberarCuerpo(rb);
}

void Car2DControllerP1::Resume() {
  // The music stops whatever the sound setting is, while the car's sounds come back only if
  // EsSonido allows them.
  if (estadoJuego) estadoJuego->PararMusica();
  if (EsSonido()) {
    // Restarts sound 2 and then sound 0. Sound 1 was stopped by the pause too, but is not
    // restarted here.
    for (std::size_t n : {std::size_t{2}, std::size_t{0}}) {
      if (n < sounds.size()) sounds[n]->Play();
    }
  }
  QuitarPause();
}

void Car2DControllerP1::Reset() {
  // The pause is lifted first, so Reiniciar does not run with the body still frozen.
  QuitarPause();
  Reiniciar();
}

void Car2DControllerP1::Exit() {
  // As in Reset, the body is released before the match is left.
  QuitarPause();
  SalirAlMenu();
}

}  // namespace derrape
