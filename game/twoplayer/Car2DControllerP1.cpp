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

Car2DControllerP1::Car2DControllerP1() : PrimerJugador<CocheDuelo>(kType, true) {}

Car2DControllerP1::Car2DControllerP1(const char* tipo, bool soloIniciada,
                                     const ReglasConduccion& reglas)
    : PrimerJugador<CocheDuelo>(tipo, soloIniciada, reglas) {}

void Car2DControllerP1::Describe(TypeBuilder<Car2DControllerP1>& b) {
  DescribeJugador1(b, "batalla", &Car2DControllerP1::batalla, true);
}

void Car2DControllerP1::Started() {
  PrepararDuelo();
  HaciaAtras = PartidoCronometrado();
  milisegundos = HaciaAtras ? kMilisegundosBatalla : 0;
  PrepararJugadorDuelo(3);
  PrepararPrimerJugador(EnemigoActual != nullptr);
  tiempoAtras = kTiempoAtras;
}

void Car2DControllerP1::Frame(float dt) { FramePrimerJugador(dt); }

void Car2DControllerP1::ComprobarFin() {
  if (!batalla) return;
  if (vida <= 0) TerminarConGanador(2);
  // At time-up the healthier car wins; equal health goes to player 1.
  if (tiempoAtras <= 0) TerminarConGanador(EnemigoActual && vida < EnemigoActual->vida ? 2 : 1);
}

void Car2DControllerP1::CalcularPuesto() {
  // The race's placing against one rival: behind when the other car passed more waypoints, or
  // as many and is strictly nearer this car's next waypoint.
  Enemigos.clear();
  if (EnemigoActual) Enemigos.push_back(&EnemigoActual->GetObject());
  CalculaPosicion();
}

void Car2DControllerP1::SiguienteWaypoint(int wp) {
  if (!PasarDuelo(wp) || !DueloAbierto(*this, TipoDuelo(), avisos_, dos::kSinFaderDuelo)) return;
  CopiarReloj();
  if (estadoJuego) estadoJuego->posicion = posicion;
  TerminarConGanador(kJugador);
}

}  // namespace derrape
