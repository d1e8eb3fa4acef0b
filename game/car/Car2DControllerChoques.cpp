// Car2DController: what the car does when it hits things, and the two challenge wins that do
// not need the finish line (every opponent wrecked, a full drift bar).
#include <string>

#include "engine/audio/Sound.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "game/car/Car2DController.h"
#include "game/car/Car2DControllerAvisos.h"
#include "game/frontend/Fade.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

namespace {

using namespace car2d;

constexpr int kSonidoChoque = 7;
constexpr int kSonidoDestruido = 10;
constexpr float kPuntosReto = 100;

}  // namespace

void Car2DController::Choque() {
  // Every hit is heard, even while the last crash still plays.
  if (!EsSonido() || sounds.size() <= static_cast<std::size_t>(kSonidoChoque)) return;
  sounds[kSonidoChoque]->Play();
}

void Car2DController::ColisionEnDerrape() {
  colisionDerrapando = true;
  if (derrapar && sprite) sprite->color = Color{1, 0, 0, 1};
}

void Car2DController::CocheDestruido() { TocarSonido(kSonidoDestruido); }

void Car2DController::superadaDerrape() {
  if (!derrapar || puntosDrift < kPuntosReto) return;
  puntosDrift = kPuntosReto;
  Fade* fade = Fader();
  if (!fade || fade->fadeOut) return;
  GetWorld().GetLog().Write("Completado drfit");
  if (estadoJuego) {
    estadoJuego->mensaje1 = Mensaje1;
    estadoJuego->mensaje2 = Mensaje2;
    CompletarNivel();
    estadoJuego->escena2 = "Menu";
  }
  SalirAInicio(*fade, kEsperaGanar);
}

}  // namespace derrape
