// Car2DController: the set-up when the car starts, the path and the camera options.
#include <string>

#include "engine/audio/Sound.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/render/Trail.h"
#include "engine/ui/UiSelection.h"
#include "engine/ui/UiText.h"
#include "game/camera/CameraFollow.h"
#include "game/camera/FollowSteps.h"
#include "game/car/Car2DController.h"
#include "game/car/Car2DControllerAvisos.h"
#include "game/car/TablasCoche.h"
#include "game/hud/MostrarMensaje.h"
#include "game/race/SombraFollow.h"
#include "game/state/EstadoJuego.h"
#include "game/track/WayPoint.h"

namespace derrape {

namespace {

using namespace car2d;

constexpr float kRestaVelocidad = 4;  // The single-player car's offsets from the speed table.
constexpr float kRestaAceleracion = 30;
constexpr int kAncla = 5;  // Child index of the chase anchor.

// The tilted view's follow offsets (despY, despZ) by distance.
constexpr Vec2 kDespInclinada[] = {{-3.5f, -2.2f}, {-4.25f, -3.25f}, {-6, -5}};
// The chase anchor's local position by distance.
constexpr Vec3 kAnclaPersecucion[] = {{0, -0.9f, -1.4f}, {0, -1.25f, -2}, {0, -1.75f, -3}};

bool DistanciaValida(int d) { return d >= 0 && d <= 2; }

}  // namespace

void Car2DController::Started() {
  World& world = GetWorld();
  Enlazar(*this, kType);
  camara_ = MainCamera(world);
  // 1-3: the countdown sounds, the game state and its race fields.
  sonido1dicho = sonido2dicho = sonido3dicho = sonido4dicho = false;
  BuscarEstadoJuego();
  ReiniciarEstadoCarrera();
  // 4-5: the HUD and the track.
  EnlazarCarrera(*this, kType, avisos_, estadoJuego, sounds, camara_);
  BuscarTextos();
  GetPath();
  // 6-13: the car's own effects and its body.
  PrepararPiezas();
  // 14: the camera size by the distance option, which the opening zoom grows to.
  if (!camara_) {
    avisos_.Report(*this, kType, kSinCamara,
                   "no main camera; the camera options and the opening zoom are skipped");
  } else {
    banner_ = camara_->GetObject().Get<MostrarMensaje>();
    seguidor_ = camara_->GetObject().GetInParent<CameraFollow>();
  }
  if (estadoJuego) {
    if (const auto size = TablaDistanciaCamara(estadoJuego->distanciaCamara)) {
      if (camara_) camara_->size = *size;
      distanciaAux = *size;
    }
  }
  // 15-24: the sounds, the chosen car's picture, the drag and the car tables, no music.
  PrepararSonidosYDibujo(3);
  PrepararJugador(kRestaVelocidad, kRestaAceleracion);
  // 25-28.
  CambiaCamarTipo();
  CambiaCamaraAltura();
  if (estadoJuego) Nivel = estadoJuego->Nivel;
  world.App().SetCursorVisible(false);
  if (camara_) camara_->size = 1;  // The countdown zooms out from here.
  seleccion_ = UiSelection::FirstActive(world);
  EnlazarPausa(*this, kType, avisos_, estadoJuego, fin_, seleccion_);
}

Object* Car2DController::Ancla() const { return GetObject().Child(kAncla); }

void Car2DController::CambiaCamarTipo() {
  if (!estadoJuego || !camara_) return;
  if (!SeleccionarTipoCamara(*camara_, seguidor_, estadoJuego->camaraTipo)) {
    avisos_.Report(*this, kType, kSinSeguidor,
                   "no CameraFollow on the main camera; the tilted view keeps its offsets");
  }
}

void Car2DController::CambiaCamaraAltura() {
  if (!estadoJuego || !camara_) return;
  const int d = estadoJuego->distanciaCamara;
  if (!DistanciaValida(d)) return;
  const auto i = static_cast<std::size_t>(d);
  switch (estadoJuego->camaraTipo) {
    case 0:
      camara_->size = *TablaDistanciaCamara(d);
      break;
    case 1:
      if (!seguidor_) {
        avisos_.Report(*this, kType, kSinSeguidor,
                       "no CameraFollow on the main camera; the tilted view keeps its offsets");
        break;
      }
      seguidor_->despY = kDespInclinada[i].x;
      seguidor_->despZ = kDespInclinada[i].y;
      seguidor_->Actualiza();
      break;
    case 2:
      if (Object* ancla = Ancla()) {
        ancla->GetTransform().SetLocalPosition(kAnclaPersecucion[i]);
      } else {
        avisos_.Report(*this, kType, kSinAncla, "no chase anchor at child 5; the chase view stays");
      }
      break;
    default:
      break;
  }
}

}  // namespace derrape
