#pragma once
// Player 2's registered fields in their order, shared by the split-screen car and the variants
// built on it; included where each of them is registered.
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
#include "game/twoplayer/Car2DControllerP2.h"

namespace derrape {

template <class T>
void Car2DControllerP2::DescribeJugador2(TypeBuilder<T>& b, bool conHumo) {
  b.Field("VelocidadMaxima", &Car2DControllerP2::VelocidadMaxima)
      .Field("aceleracion", &Car2DControllerP2::aceleracion)
      .Field("giro", &Car2DControllerP2::giro)
      .Field("driftFactor1", &Car2DControllerP2::driftFactor1)
      .Field("driftFactor2", &Car2DControllerP2::driftFactor2)
      .Field("maxVelDrift", &Car2DControllerP2::maxVelDrift)
      .Field("activarDerrape", &Car2DControllerP2::activarDerrape)
      .ReadOnly("path", &Car2DControllerP2::path)
      .Field("pathGroup", &Car2DControllerP2::pathGroup)
      .Field("Vueltas", &Car2DControllerP2::Vueltas)
      .Field("TotalVueltas", &Car2DControllerP2::TotalVueltas)
      .Field("CurrentPathObj", &Car2DControllerP2::CurrentPathObj)
      .Field("ContadorWP", &Car2DControllerP2::ContadorWP)
      .Field("vueltasTexto", &Car2DControllerP2::vueltasTexto)
      .ReadOnly("posicion", &Car2DControllerP2::posicion)
      .Field("velocidad", &Car2DControllerP2::velocidad)
      .ReadOnly("estadoJuego", &Car2DControllerP2::estadoJuego)
      .ReadOnly("intervaloInicio", &Car2DControllerP2::intervaloInicio)
      .ReadOnly("sounds", &Car2DControllerP2::sounds)
      .ReadOnly("trail", &Car2DControllerP2::trail)
      .ReadOnly("humo", &Car2DControllerP2::humo);
  if (conHumo) b.ReadOnly("humo2", &Car2DControllerP2::humo2);
  b.ReadOnly("pderrape", &Car2DControllerP2::pderrape)
      .ReadOnly("sombra", &Car2DControllerP2::sombra)
      .Field("derrapando", &Car2DControllerP2::derrapando)
      .Field("derrapando2", &Car2DControllerP2::derrapando2)
      .Field("colisionDerrapando", &Car2DControllerP2::colisionDerrapando)
      .Field("contadorDerrapando", &Car2DControllerP2::contadorDerrapando)
      .Field("contadorDerrapando2", &Car2DControllerP2::contadorDerrapando2)
      .ReadOnly("saltando", &Car2DControllerP2::saltando)
      .ReadOnly("contadorSalto", &Car2DControllerP2::contadorSalto)
      .ReadOnly("sprite", &Car2DControllerP2::sprite)
      .ReadOnly("sprFreno", &Car2DControllerP2::sprFreno)
      .ReadOnly("defaultResolutionWidth", &Car2DControllerP2::defaultResolutionWidth)
      .ReadOnly("defaultFontSize", &Car2DControllerP2::defaultFontSize)
      .Field("tiempoInicio", &Car2DControllerP2::tiempoInicio)
      .ReadOnly("rb", &Car2DControllerP2::rb)
      .ReadOnly("Nivel", &Car2DControllerP2::Nivel)
      .Field("Mensaje1", &Car2DControllerP2::Mensaje1)
      .Field("Mensaje2", &Car2DControllerP2::Mensaje2)
      .ReadOnly("TurboActivado", &Car2DControllerP2::TurboActivado)
      .ReadOnly("tiempoTurbo", &Car2DControllerP2::tiempoTurbo)
      .ReadOnly("VelocidadMaximaGuardada", &Car2DControllerP2::VelocidadMaximaGuardada)
      .ReadOnly("AceleracionGuardada", &Car2DControllerP2::AceleracionGuardada)
      .Field("barraTurbo", &Car2DControllerP2::barraTurbo)
      .Field("damage", &Car2DControllerP2::damage)
      .ReadOnly("descargaTurbo", &Car2DControllerP2::descargaTurbo)
      .ReadOnly("cargaTurbo", &Car2DControllerP2::cargaTurbo)
      .ReadOnly("sonido1dicho", &Car2DControllerP2::sonido1dicho)
      .ReadOnly("sonido2dicho", &Car2DControllerP2::sonido2dicho)
      .ReadOnly("sonido3dicho", &Car2DControllerP2::sonido3dicho)
      .ReadOnly("sonido4dicho", &Car2DControllerP2::sonido4dicho)
      .Field("destruir", &Car2DControllerP2::destruir)
      .Field("puntosDrift", &Car2DControllerP2::puntosDrift)
      .Field("derrapar", &Car2DControllerP2::derrapar)
      .ReadOnly("velocidadInicioDerrape", &Car2DControllerP2::velocidadInicioDerrape)
      .Field("MiCamara", &Car2DControllerP2::MiCamara)
      .ReadOnly("desactivandoTurbo", &Car2DControllerP2::desactivandoTurbo)
      .Field("vida", &Car2DControllerP2::vida)
      .Field("batalla", &Car2DControllerP2::batalla);
}

}  // namespace derrape
