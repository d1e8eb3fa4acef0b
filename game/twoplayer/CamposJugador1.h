#pragma once
// Player 1's registered fields in their order, shared by the split-screen car and the variants
// built on it; included where each of them is registered.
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
#include "game/track/WayPoint.h"
#include "game/twoplayer/Car2DControllerP1.h"
#include "game/twoplayer/Car2DControllerP2.h"

namespace derrape {

template <class T, class B>
void Car2DControllerP1::DescribeJugador1(TypeBuilder<T>& b, const char* nombre, bool B::*bandera,
                                         bool conHumo) {
  b.Field("VelocidadMaxima", &Car2DControllerP1::VelocidadMaxima)
      .Field("aceleracion", &Car2DControllerP1::aceleracion)
      .Field("giro", &Car2DControllerP1::giro)
      .Field("driftFactor1", &Car2DControllerP1::driftFactor1)
      .Field("driftFactor2", &Car2DControllerP1::driftFactor2)
      .Field("maxVelDrift", &Car2DControllerP1::maxVelDrift)
      .Field("activarDerrape", &Car2DControllerP1::activarDerrape)
      .ReadOnly("path", &Car2DControllerP1::path)
      .Field("pathGroup", &Car2DControllerP1::pathGroup)
      .Field("Vueltas", &Car2DControllerP1::Vueltas)
      .Field("TotalVueltas", &Car2DControllerP1::TotalVueltas)
      .Field("CurrentPathObj", &Car2DControllerP1::CurrentPathObj)
      .Field("ContadorWP", &Car2DControllerP1::ContadorWP)
      .Field("vueltasTexto", &Car2DControllerP1::vueltasTexto)
      .Field("tiempoTexto", &Car2DControllerP1::tiempoTexto)
      .Field("posTexto", &Car2DControllerP1::posTexto)
      .Field("posTextoP2", &Car2DControllerP1::posTextoP2)
      .Field("cuentaTexto", &Car2DControllerP1::cuentaTexto)
      .ReadOnly("milisegundos", &Car2DControllerP1::milisegundos)
      .ReadOnly("segundos", &Car2DControllerP1::segundos)
      .ReadOnly("minutos", &Car2DControllerP1::minutos)
      .ReadOnly("posicion", &Car2DControllerP1::posicion)
      .Field("velocidad", &Car2DControllerP1::velocidad)
      .ReadOnly("estadoJuego", &Car2DControllerP1::estadoJuego)
      .ReadOnly("intervaloInicio", &Car2DControllerP1::intervaloInicio)
      .ReadOnly("sounds", &Car2DControllerP1::sounds)
      .ReadOnly("trail", &Car2DControllerP1::trail)
      .ReadOnly("humo", &Car2DControllerP1::humo);
  if (conHumo) b.ReadOnly("humo2", &Car2DControllerP1::humo2);
  b.ReadOnly("pderrape", &Car2DControllerP1::pderrape)
      .ReadOnly("sombra", &Car2DControllerP1::sombra)
      .Field("derrapando", &Car2DControllerP1::derrapando)
      .Field("derrapando2", &Car2DControllerP1::derrapando2)
      .Field("colisionDerrapando", &Car2DControllerP1::colisionDerrapando)
      .Field("contadorDerrapando", &Car2DControllerP1::contadorDerrapando)
      .Field("contadorDerrapando2", &Car2DControllerP1::contadorDerrapando2)
      .ReadOnly("saltando", &Car2DControllerP1::saltando)
      .ReadOnly("contadorSalto", &Car2DControllerP1::contadorSalto)
      .ReadOnly("sprite", &Car2DControllerP1::sprite)
      .ReadOnly("sprFreno", &Car2DControllerP1::sprFreno)
      .ReadOnly("defaultResolutionWidth", &Car2DControllerP1::defaultResolutionWidth)
      .ReadOnly("defaultFontSize", &Car2DControllerP1::defaultFontSize)
      .Field("tiempoInicio", &Car2DControllerP1::tiempoInicio)
      .Field("botonResume", &Car2DControllerP1::botonResume)
      .Field("botonSonido", &Car2DControllerP1::botonSonido)
      .Field("botonFull", &Car2DControllerP1::botonFull)
      .Field("botonExit", &Car2DControllerP1::botonExit)
      .Field("botonReset", &Car2DControllerP1::botonReset)
      .Field("imagePause", &Car2DControllerP1::imagePause)
      .ReadOnly("rb", &Car2DControllerP1::rb)
      .ReadOnly("savedVelocity", &Car2DControllerP1::savedVelocity)
      .ReadOnly("savedAngularVelocity", &Car2DControllerP1::savedAngularVelocity)
      .ReadOnly("Nivel", &Car2DControllerP1::Nivel)
      .Field("Mensaje1", &Car2DControllerP1::Mensaje1)
      .Field("Mensaje2", &Car2DControllerP1::Mensaje2)
      .ReadOnly("TurboActivado", &Car2DControllerP1::TurboActivado)
      .ReadOnly("tiempoTurbo", &Car2DControllerP1::tiempoTurbo)
      .ReadOnly("VelocidadMaximaGuardada", &Car2DControllerP1::VelocidadMaximaGuardada)
      .ReadOnly("AceleracionGuardada", &Car2DControllerP1::AceleracionGuardada)
      .Field("barraTurbo", &Car2DControllerP1::barraTurbo)
      .Field("damage", &Car2DControllerP1::damage)
      .ReadOnly("descargaTurbo", &Car2DControllerP1::descargaTurbo)
      .ReadOnly("cargaTurbo", &Car2DControllerP1::cargaTurbo)
      .ReadOnly("sonido1dicho", &Car2DControllerP1::sonido1dicho)
      .ReadOnly("sonido2dicho", &Car2DControllerP1::sonido2dicho)
      .ReadOnly("sonido3dicho", &Car2DControllerP1::sonido3dicho)
      .ReadOnly("sonido4dicho", &Car2DControllerP1::sonido4dicho)
      .Field("destruir", &Car2DControllerP1::destruir)
      .Field("puntosDrift", &Car2DControllerP1::puntosDrift)
      .Field("derrapar", &Car2DControllerP1::derrapar)
      .ReadOnly("velocidadInicioDerrape", &Car2DControllerP1::velocidadInicioDerrape)
      .Field("EnemigoActual", &Car2DControllerP1::EnemigoActual)
      .Field("MiCamara", &Car2DControllerP1::MiCamara)
      .ReadOnly("desactivandoTurbo", &Car2DControllerP1::desactivandoTurbo)
      .Field("vida", &Car2DControllerP1::vida)
      .Field(nombre, bandera)
      .Field("tiempoAtras", &Car2DControllerP1::tiempoAtras);
}

}  // namespace derrape
