#include "game/twoplayer/Car2DControllerP2.h"

#include "engine/audio/Sound.h"
#include "engine/core/Fields.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/render/Trail.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/race/SombraFollow.h"
#include "game/state/EstadoJuego.h"
#include "game/track/WayPoint.h"
#include "game/twoplayer/CamposJugador2.h"

namespace derrape {

namespace {

constexpr const char* kType = "Car2DControllerP2";
// Serves both as the player number given to the base class and as the winner's number when this
// car finishes, so the two cannot drift apart.
constexpr int kJugador = 2;

}  // namespace

Car2DControllerP2::Car2DControllerP2() : Car2DControllerP2(kType) {}

Car2DControllerP2::Car2DControllerP2(const char* tipo) : CocheDuelo(kJugador, tipo) {}

void Car2DControllerP2::Describe(TypeBuilder<Car2DControllerP2>& b) { DescribeJugador2(b, true); }

void Car2DControllerP2::Started() {
  // This step goes first: the next one reads `estadoJuego` for the level and the camera's starting
  // values.
  PrepararDuelo();
  PrepararJugadorDuelo(2);
}

void Car2DControllerP2::Frame(float dt) {
  // Leaving here holds back the whole frame, so the turbo trail and the jump animation get no `dt`
  // and resume where they stood.
  if (Pausa()) return;
  ApagarEstelaTurbo(dt);
  TeclasCamara();
  TextoVueltas();
  // Hits only lower `vida`, so this is where they end the match, on the next frame that is not
  // paused. Health has no floor, hence `<=`: 12 left and a blow of 20 give -8. The test stays true
  // on later frames, which is harmless because TerminarDuelo refuses once the fader is going out.
  if (batalla && vida <= 0) TerminarConGanador(1);
  Sonido();
  AnimarSalto(dt);
}

void Car2DControllerP2::SiguienteWaypoint(int wp) {
  // PasarDuelo returns false throughout a battle, so this path ends races only.
  if (PasarDuelo(wp)) TerminarConGanador(kJugador);
}

}  // namespace derrape
