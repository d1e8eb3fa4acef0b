// Car2DController: the destruction check of a destruction level, each frame after the position
// texts are emptied. Each wreck is announced once; the level is won when no opponent has
// health left.
#include <string>

#include "engine/core/World.h"
#include "game/car/Car2DController.h"
#include "game/car/Car2DControllerAvisos.h"
#include "game/frontend/Fade.h"
#include "game/opponents/CocheAI4.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

namespace {

using namespace car2d;

}  // namespace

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
    sumaVidas += ia->vida;
    if (ia->vida <= 0 && !ia->destruidoSonido) {
      CocheDestruido();
      ia->destruidoSonido = true;
    }
  }
  if (sumaVidas > 0) return;
  Fade* fade = Fader();
  if (!fade || fade->fadeOut) return;
  CocheDestruido();
  if (estadoJuego) {
    estadoJuego->mensaje1 = Mensaje1;
    estadoJuego->mensaje2 = Mensaje2;
  }
  GetWorld().GetLog().Write("Nivel completado: " + std::to_string(Nivel));
  CompletarNivel();
  if (estadoJuego) estadoJuego->escena2 = "Menu";
  SalirAInicio(*fade, kEsperaGanar);
}

}  // namespace derrape
