// Car2DController: its registered fields, the physics step and the pause menu's wiring (the
// menu part pauses the scene, the car stops its own sounds and freezes its own body).
#include "game/car/Car2DController.h"

#include "engine/audio/Sound.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/render/Trail.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/car/Car2DControllerAvisos.h"
#include "game/race/SombraFollow.h"
#include "game/state/EstadoJuego.h"
#include "game/track/WayPoint.h"

namespace derrape {

namespace {

using namespace car2d;

// These three are positions in `sounds`, so they hold only while that list keeps this order:
// changing the order would make pause and resume act on the wrong sound.
constexpr int kSonidoMotor = 0;
constexpr int kSonidoDerrape = 1;
constexpr int kSonidoMotor2 = 2;

}  // namespace

Car2DController::Car2DController() : fin_(kType, kSinFade) {}

// Registers the car's fields by name. The name is the string and not the member, as with
// "terminada" for terminada_, so renaming a member leaves the registered name alone, while editing
// a string changes the name that others must use.
void Car2DController::Describe(TypeBuilder<Car2DController>& b) {
  // Field is used for values such as VelocidadMaxima, pathGroup or the menu buttons; ReadOnly
  // covers what the car finds or works out while running, such as rb, sounds or tiempoTurbo.
  // Choose between them with that split in mind when adding a member.
  b.Field("VelocidadMaxima", &Car2DController::VelocidadMaxima)
      .Field("aceleracion", &Car2DController::aceleracion)
      .Field("giro", &Car2DController::giro)
      .Field("driftFactor1", &Car2DController::driftFactor1)
      .Field("driftFactor2", &Car2DController::driftFactor2)
      .Field("maxVelDrift", &Car2DController::maxVelDrift)
      .Field("activarDerrape", &Car2DController::activarDerrape)
      .Field("velocidad", &Car2DController::velocidad)
      .ReadOnly("estadoJuego", &Car2DController::estadoJuego)
      .ReadOnly("sounds", &Car2DController::sounds)
      .ReadOnly("trail", &Car2DController::trail)
      .ReadOnly("humo", &Car2DController::humo)
      .ReadOnly("pderrape", &Car2DController::pderrape)
      .ReadOnly("sombra", &Car2DController::sombra)
      .Field("derrapando", &Car2DController::derrapando)
      .Field("derrapando2", &Car2DController::derrapando2)
      .Field("colisionDerrapando", &Car2DController::colisionDerrapando)
      .Field("contadorDerrapando", &Car2DController::contadorDerrapando)
      .Field("contadorDerrapando2", &Car2DController::contadorDerrapando2)
      .ReadOnly("saltando", &Car2DController::saltando)
      .ReadOnly("contadorSalto", &Car2DController::contadorSalto)
      .ReadOnly("sprite", &Car2DController::sprite)
      .ReadOnly("sprFreno", &Car2DController::sprFreno)
      .ReadOnly("rb", &Car2DController::rb)
      .ReadOnly("TurboActivado", &Car2DController::TurboActivado)
      .ReadOnly("tiempoTurbo", &Car2DController::tiempoTurbo)
      .ReadOnly("VelocidadMaximaGuardada", &Car2DController::VelocidadMaximaGuardada)
      .ReadOnly("AceleracionGuardada", &Car2DController::AceleracionGuardada)
      .Field("barraTurbo", &Car2DController::barraTurbo)
      .ReadOnly("descargaTurbo", &Car2DController::descargaTurbo)
      .ReadOnly("cargaTurbo", &Car2DController::cargaTurbo)
      .Field("puntosDrift", &Car2DController::puntosDrift)
      .Field("derrapar", &Car2DController::derrapar)
      .ReadOnly("velocidadInicioDerrape", &Car2DController::velocidadInicioDerrape)
      .ReadOnly("desactivandoTurbo", &Car2DController::desactivandoTurbo)
      .ReadOnly("path", &Car2DController::path)
      .Field("pathGroup", &Car2DController::pathGroup)
      .ReadOnly("vueltasTexto", &Car2DController::vueltasTexto)
      .ReadOnly("vueltasTexto2", &Car2DController::vueltasTexto2)
      .ReadOnly("tiempoTexto", &Car2DController::tiempoTexto)
      .ReadOnly("tiempoTexto2", &Car2DController::tiempoTexto2)
      .ReadOnly("posTexto", &Car2DController::posTexto)
      .ReadOnly("posTexto2", &Car2DController::posTexto2)
      .ReadOnly("cuentaTexto", &Car2DController::cuentaTexto)
      .ReadOnly("cuentaTexto2", &Car2DController::cuentaTexto2)
      .ReadOnly("sonido1dicho", &Car2DController::sonido1dicho)
      .ReadOnly("sonido2dicho", &Car2DController::sonido2dicho)
      .ReadOnly("sonido3dicho", &Car2DController::sonido3dicho)
      .ReadOnly("sonido4dicho", &Car2DController::sonido4dicho)
      .ReadOnly("Nivel", &Car2DController::Nivel)
      .Field("damage", &Car2DController::damage)
      .ReadOnly("distanciaAux", &Car2DController::distanciaAux)
      .Field("Vueltas", &Car2DController::Vueltas)
      .Field("TotalVueltas", &Car2DController::TotalVueltas)
      .Field("CurrentPathObj", &Car2DController::CurrentPathObj)
      .Field("ContadorWP", &Car2DController::ContadorWP)
      .ReadOnly("milisegundos", &Car2DController::milisegundos)
      .ReadOnly("segundos", &Car2DController::segundos)
      .ReadOnly("minutos", &Car2DController::minutos)
      .ReadOnly("posicion", &Car2DController::posicion)
      .Field("Enemigos", &Car2DController::Enemigos)
      .ReadOnly("intervaloInicio", &Car2DController::intervaloInicio)
      .ReadOnly("defaultResolutionWidth", &Car2DController::defaultResolutionWidth)
      .ReadOnly("defaultFontSize", &Car2DController::defaultFontSize)
      .Field("tiempoInicio", &Car2DController::tiempoInicio)
      .Field("Mensaje1", &Car2DController::Mensaje1)
      .Field("Mensaje2", &Car2DController::Mensaje2)
      .Field("HaciaAtras", &Car2DController::HaciaAtras)
      .Field("tiempoAtras", &Car2DController::tiempoAtras)
      .Field("destruir", &Car2DController::destruir)
      .Field("segundosCheckpoint", &Car2DController::segundosCheckpoint)
      .Field("sumaVidas", &Car2DController::sumaVidas)
      .Field("botonResume", &Car2DController::botonResume)
      .Field("botonCamera", &Car2DController::botonCamera)
      .Field("botonCameraTipo", &Car2DController::botonCameraTipo)
      .Field("botonSonido", &Car2DController::botonSonido)
      .Field("botonFull", &Car2DController::botonFull)
      .Field("botonExit", &Car2DController::botonExit)
      .Field("botonReset", &Car2DController::botonReset)
      .Field("imagePause", &Car2DController::imagePause)
      .ReadOnly("savedVelocity", &Car2DController::savedVelocity)
      .ReadOnly("savedAngularVelocity", &Car2DController::savedAngularVelocity)
      .ReadOnly("terminada", &Car2DController::terminada_);
}

// Enters the pause: the shared menu part goes first, then the car silences its three sounds,
// freezes its body and lets the music play if sound is on. Resume, Reset and Exit are the ways
// back, and each goes through QuitarPause.
void Car2DController::PonerPause() {
  // When Pausar returns false no pause has begun, so sounds, body and music must stay untouched.
  if (!Pausar()) return;
  // Each index is checked against the list, so a car with fewer sounds can still pause. With two
  // entries, 0 and 1 are stopped here, and the test 2 > 2 below fails, which skips the second
  // engine sound.
  for (int n : {kSonidoMotor, kSonidoDerrape}) {
    if (static_cast<std::size_t>(n) < sounds.size()) sounds[static_cast<std::size_t>(n)]->Stop();
  }
  // Must be paired with LiberarCuerpo in QuitarPause; a way out of the pause that skipped it would
  // leave the car's body frozen.
  CongelarCuerpo(rb);
  if (sounds.size() > kSonidoMotor2) sounds[kSonidoMotor2]->Stop();
  if (EsSonido()) estadoJuego->IniciarMusica();
}

// The part common to every way out of the pause: the menu part resumes, then the body is released.
// It leaves sounds and music alone, so a caller that goes on with the same race has to restore
// them itself, as Resume does.
void Car2DController::QuitarPause() {
  Reanudar();
  LiberarCuerpo(rb);
}

// Goes back to the same race: the music stops, the two engine sounds return if sound is on, and
// the pause is lifted last. The skid sound, also stopped by the pause, is not restarted here.
void Car2DController::Resume() {
  // Does not depend on EsSonido, since the sound option can be changed from the pause menu: the
  // music has to end whatever the setting is now.
  if (estadoJuego) estadoJuego->PararMusica();
  if (EsSonido()) {
    // Same bounds check as in the pause: with a single sound in the list, index 2 is skipped and
    // index 0 plays.
    for (int n : {kSonidoMotor2, kSonidoMotor}) {
      if (static_cast<std::size_t>(n) < sounds.size()) sounds[static_cast<std::size_t>(n)]->Play();
    }
  }
  QuitarPause();
}

// The pause is lifted before the restart, so Reiniciar runs with the menu part resumed and the
// body released. Unlike Resume, it neither stops the music nor plays the engine sounds itself.
void Car2DController::Reset() {
  QuitarPause();
  Reiniciar();
}

// Same order as Reset: the pause ends first, so the paused state is not carried into the way out
// to the menu.
void Car2DController::Exit() {
  QuitarPause();
  SalirAlMenu();
}

}  // namespace derrape
