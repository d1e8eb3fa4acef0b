#include "game/twoplayer/Car2DControllerBatallaP1.h"

#include "engine/audio/Sound.h"
#include "engine/core/Fields.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/render/Trail.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/race/SombraFollow.h"
#include "game/state/EstadoJuego.h"
#include "game/twoplayer/Car2DControllerBatallaP2.h"

namespace derrape {

namespace {

constexpr const char* kType = "Car2DControllerBatallaP1";

}  // namespace

// Pausing needs no started race of its own: the pause button and the touch pause zone both
// act only once the race runs.
Car2DControllerBatallaP1::Car2DControllerBatallaP1()
    : PrimerJugador<CocheDosJugadores>(kType, false, ReglasArena(1, [this] { PonerPause(); })) {}

void Car2DControllerBatallaP1::Describe(TypeBuilder<Car2DControllerBatallaP1>& b) {
  b.Field("VelocidadMaxima", &Car2DControllerBatallaP1::VelocidadMaxima)
      .Field("aceleracion", &Car2DControllerBatallaP1::aceleracion)
      .Field("giro", &Car2DControllerBatallaP1::giro)
      .Field("driftFactor1", &Car2DControllerBatallaP1::driftFactor1)
      .Field("driftFactor2", &Car2DControllerBatallaP1::driftFactor2)
      .Field("maxVelDrift", &Car2DControllerBatallaP1::maxVelDrift)
      .Field("activarDerrape", &Car2DControllerBatallaP1::activarDerrape)
      .Field("Vueltas", &Car2DControllerBatallaP1::Vueltas)
      .Field("TotalVueltas", &Car2DControllerBatallaP1::TotalVueltas)
      .Field("vueltasTexto", &Car2DControllerBatallaP1::vueltasTexto)
      .Field("tiempoTexto", &Car2DControllerBatallaP1::tiempoTexto)
      .Field("posTexto", &Car2DControllerBatallaP1::posTexto)
      .Field("posTextoP2", &Car2DControllerBatallaP1::posTextoP2)
      .Field("cuentaTexto", &Car2DControllerBatallaP1::cuentaTexto)
      .ReadOnly("milisegundos", &Car2DControllerBatallaP1::milisegundos)
      .ReadOnly("segundos", &Car2DControllerBatallaP1::segundos)
      .ReadOnly("minutos", &Car2DControllerBatallaP1::minutos)
      .ReadOnly("posicion", &Car2DControllerBatallaP1::posicion)
      .Field("velocidad", &Car2DControllerBatallaP1::velocidad)
      .ReadOnly("estadoJuego", &Car2DControllerBatallaP1::estadoJuego)
      .ReadOnly("intervaloInicio", &Car2DControllerBatallaP1::intervaloInicio)
      .ReadOnly("sounds", &Car2DControllerBatallaP1::sounds)
      .ReadOnly("trail", &Car2DControllerBatallaP1::trail)
      .ReadOnly("humo", &Car2DControllerBatallaP1::humo)
      .ReadOnly("pderrape", &Car2DControllerBatallaP1::pderrape)
      .ReadOnly("sombra", &Car2DControllerBatallaP1::sombra)
      .Field("derrapando", &Car2DControllerBatallaP1::derrapando)
      .Field("derrapando2", &Car2DControllerBatallaP1::derrapando2)
      .Field("colisionDerrapando", &Car2DControllerBatallaP1::colisionDerrapando)
      .Field("contadorDerrapando", &Car2DControllerBatallaP1::contadorDerrapando)
      .Field("contadorDerrapando2", &Car2DControllerBatallaP1::contadorDerrapando2)
      .ReadOnly("saltando", &Car2DControllerBatallaP1::saltando)
      .ReadOnly("contadorSalto", &Car2DControllerBatallaP1::contadorSalto)
      .ReadOnly("sprite", &Car2DControllerBatallaP1::sprite)
      .ReadOnly("sprFreno", &Car2DControllerBatallaP1::sprFreno)
      .ReadOnly("defaultResolutionWidth", &Car2DControllerBatallaP1::defaultResolutionWidth)
      .ReadOnly("defaultFontSize", &Car2DControllerBatallaP1::defaultFontSize)
      .Field("tiempoInicio", &Car2DControllerBatallaP1::tiempoInicio)
      .Field("botonResume", &Car2DControllerBatallaP1::botonResume)
      .Field("botonSonido", &Car2DControllerBatallaP1::botonSonido)
      .Field("botonFull", &Car2DControllerBatallaP1::botonFull)
      .Field("botonExit", &Car2DControllerBatallaP1::botonExit)
      .Field("botonReset", &Car2DControllerBatallaP1::botonReset)
      .Field("imagePause", &Car2DControllerBatallaP1::imagePause)
      .ReadOnly("rb", &Car2DControllerBatallaP1::rb)
      .ReadOnly("savedVelocity", &Car2DControllerBatallaP1::savedVelocity)
      .ReadOnly("savedAngularVelocity", &Car2DControllerBatallaP1::savedAngularVelocity)
      .ReadOnly("Nivel", &Car2DControllerBatallaP1::Nivel)
      .Field("Mensaje1", &Car2DControllerBatallaP1::Mensaje1)
      .Field("Mensaje2", &Car2DControllerBatallaP1::Mensaje2)
      .ReadOnly("TurboActivado", &Car2DControllerBatallaP1::TurboActivado)
      .ReadOnly("tiempoTurbo", &Car2DControllerBatallaP1::tiempoTurbo)
      .ReadOnly("VelocidadMaximaGuardada", &Car2DControllerBatallaP1::VelocidadMaximaGuardada)
      .ReadOnly("AceleracionGuardada", &Car2DControllerBatallaP1::AceleracionGuardada)
      .Field("barraTurbo", &Car2DControllerBatallaP1::barraTurbo)
      .Field("damage", &Car2DControllerBatallaP1::damage)
      .ReadOnly("descargaTurbo", &Car2DControllerBatallaP1::descargaTurbo)
      .ReadOnly("cargaTurbo", &Car2DControllerBatallaP1::cargaTurbo)
      .ReadOnly("sonido1dicho", &Car2DControllerBatallaP1::sonido1dicho)
      .ReadOnly("sonido2dicho", &Car2DControllerBatallaP1::sonido2dicho)
      .ReadOnly("sonido3dicho", &Car2DControllerBatallaP1::sonido3dicho)
      .ReadOnly("sonido4dicho", &Car2DControllerBatallaP1::sonido4dicho)
      .Field("destruir", &Car2DControllerBatallaP1::destruir)
      .Field("puntosDrift", &Car2DControllerBatallaP1::puntosDrift)
      .Field("derrapar", &Car2DControllerBatallaP1::derrapar)
      .ReadOnly("velocidadInicioDerrape", &Car2DControllerBatallaP1::velocidadInicioDerrape)
      .Field("EnemigoActual", &Car2DControllerBatallaP1::EnemigoActual)
      .Field("MiCamara", &Car2DControllerBatallaP1::MiCamara)
      .ReadOnly("desactivandoTurbo", &Car2DControllerBatallaP1::desactivandoTurbo)
      .Field("vida", &Car2DControllerBatallaP1::vida);
}

void Car2DControllerBatallaP1::Started() {
  PrepararComun(false, false);  // No waypoints; player 1 draws no tyre marks in an arena.
  milisegundos = 0;
  PrepararJugadorDuelo(3);
  PrepararPrimerJugador(EnemigoActual != nullptr);
}

void Car2DControllerBatallaP1::Frame(float dt) { FramePrimerJugador(dt); }

}  // namespace derrape
