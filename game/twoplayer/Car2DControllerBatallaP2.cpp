#include "game/twoplayer/Car2DControllerBatallaP2.h"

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

namespace derrape {

namespace {

constexpr const char* kType = "Car2DControllerBatallaP2";
constexpr int kJugador = 2;

}  // namespace

Car2DControllerBatallaP2::Car2DControllerBatallaP2()
    : CocheDosJugadores(kJugador, kType, ReglasArena(kJugador)) {}

void Car2DControllerBatallaP2::Describe(TypeBuilder<Car2DControllerBatallaP2>& b) {
  b.Field("VelocidadMaxima", &Car2DControllerBatallaP2::VelocidadMaxima)
      .Field("aceleracion", &Car2DControllerBatallaP2::aceleracion)
      .Field("giro", &Car2DControllerBatallaP2::giro)
      .Field("driftFactor1", &Car2DControllerBatallaP2::driftFactor1)
      .Field("driftFactor2", &Car2DControllerBatallaP2::driftFactor2)
      .Field("maxVelDrift", &Car2DControllerBatallaP2::maxVelDrift)
      .Field("activarDerrape", &Car2DControllerBatallaP2::activarDerrape)
      .ReadOnly("path", &Car2DControllerBatallaP2::path)
      .Field("pathGroup", &Car2DControllerBatallaP2::pathGroup)
      .Field("Vueltas", &Car2DControllerBatallaP2::Vueltas)
      .Field("TotalVueltas", &Car2DControllerBatallaP2::TotalVueltas)
      .Field("CurrentPathObj", &Car2DControllerBatallaP2::CurrentPathObj)
      .Field("ContadorWP", &Car2DControllerBatallaP2::ContadorWP)
      .Field("vueltasTexto", &Car2DControllerBatallaP2::vueltasTexto)
      .ReadOnly("posicion", &Car2DControllerBatallaP2::posicion)
      .Field("velocidad", &Car2DControllerBatallaP2::velocidad)
      .ReadOnly("estadoJuego", &Car2DControllerBatallaP2::estadoJuego)
      .ReadOnly("intervaloInicio", &Car2DControllerBatallaP2::intervaloInicio)
      .ReadOnly("sounds", &Car2DControllerBatallaP2::sounds)
      .ReadOnly("trail", &Car2DControllerBatallaP2::trail)
      .ReadOnly("humo", &Car2DControllerBatallaP2::humo)
      .ReadOnly("pderrape", &Car2DControllerBatallaP2::pderrape)
      .ReadOnly("sombra", &Car2DControllerBatallaP2::sombra)
      .Field("derrapando", &Car2DControllerBatallaP2::derrapando)
      .Field("derrapando2", &Car2DControllerBatallaP2::derrapando2)
      .Field("colisionDerrapando", &Car2DControllerBatallaP2::colisionDerrapando)
      .Field("contadorDerrapando", &Car2DControllerBatallaP2::contadorDerrapando)
      .Field("contadorDerrapando2", &Car2DControllerBatallaP2::contadorDerrapando2)
      .ReadOnly("saltando", &Car2DControllerBatallaP2::saltando)
      .ReadOnly("contadorSalto", &Car2DControllerBatallaP2::contadorSalto)
      .ReadOnly("sprite", &Car2DControllerBatallaP2::sprite)
      .ReadOnly("sprFreno", &Car2DControllerBatallaP2::sprFreno)
      .ReadOnly("defaultResolutionWidth", &Car2DControllerBatallaP2::defaultResolutionWidth)
      .ReadOnly("defaultFontSize", &Car2DControllerBatallaP2::defaultFontSize)
      .Field("tiempoInicio", &Car2DControllerBatallaP2::tiempoInicio)
      .ReadOnly("rb", &Car2DControllerBatallaP2::rb)
      .ReadOnly("Nivel", &Car2DControllerBatallaP2::Nivel)
      .Field("Mensaje1", &Car2DControllerBatallaP2::Mensaje1)
      .Field("Mensaje2", &Car2DControllerBatallaP2::Mensaje2)
      .ReadOnly("TurboActivado", &Car2DControllerBatallaP2::TurboActivado)
      .ReadOnly("tiempoTurbo", &Car2DControllerBatallaP2::tiempoTurbo)
      .ReadOnly("VelocidadMaximaGuardada", &Car2DControllerBatallaP2::VelocidadMaximaGuardada)
      .ReadOnly("AceleracionGuardada", &Car2DControllerBatallaP2::AceleracionGuardada)
      .Field("barraTurbo", &Car2DControllerBatallaP2::barraTurbo)
      .Field("damage", &Car2DControllerBatallaP2::damage)
      .ReadOnly("descargaTurbo", &Car2DControllerBatallaP2::descargaTurbo)
      .ReadOnly("cargaTurbo", &Car2DControllerBatallaP2::cargaTurbo)
      .ReadOnly("sonido1dicho", &Car2DControllerBatallaP2::sonido1dicho)
      .ReadOnly("sonido2dicho", &Car2DControllerBatallaP2::sonido2dicho)
      .ReadOnly("sonido3dicho", &Car2DControllerBatallaP2::sonido3dicho)
      .ReadOnly("sonido4dicho", &Car2DControllerBatallaP2::sonido4dicho)
      .Field("destruir", &Car2DControllerBatallaP2::destruir)
      .Field("puntosDrift", &Car2DControllerBatallaP2::puntosDrift)
      .Field("derrapar", &Car2DControllerBatallaP2::derrapar)
      .ReadOnly("velocidadInicioDerrape", &Car2DControllerBatallaP2::velocidadInicioDerrape)
      .Field("MiCamara", &Car2DControllerBatallaP2::MiCamara)
      .ReadOnly("desactivandoTurbo", &Car2DControllerBatallaP2::desactivandoTurbo);
}

void Car2DControllerBatallaP2::Started() {
  PrepararComun(true, true);  // Player 2 keeps its tyre marks.
  PrepararJugadorDuelo(2);
}

void Car2DControllerBatallaP2::Frame(float dt) { FrameSegundoJugador(dt); }

void Car2DControllerBatallaP2::SiguienteWaypoint(int wp) {
  if (PasarDuelo(wp, true)) TerminarConGanador(kJugador, true);
}

}  // namespace derrape
