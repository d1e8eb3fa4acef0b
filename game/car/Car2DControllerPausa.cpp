// Car2DController: the pause menu. Pausing freezes the car's body, tells every object of the
// scene to pause, lays the fader's dark layer and slides the menu in; unpausing undoes it all
// and gives the body back the motion it had.
#include <string>

#include "engine/audio/Sound.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSelection.h"
#include "game/car/Car2DController.h"
#include "game/car/Car2DControllerAvisos.h"
#include "game/race/PausaCuerpo.h"
#include "game/frontend/Fade.h"
#include "game/hud/UIMover.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

namespace {

using namespace car2d;

// Fade speed for leaving through the menu, set on the fader just before Salida starts the fade.
constexpr float kVelocidadFadeSalida = 2;
constexpr int kSonidoMotor = 0;
constexpr int kSonidoDerrape = 1;
constexpr int kSonidoMotor2 = 2;

}  // namespace

// Pausing shows the menu, silences the car and freezes its body, with QuitarPause as its
// counterpart. The sounds are the exception: only Resume starts the engine again.
void Car2DController::PonerPause() {
  World& world = GetWorld();
  world.App().SetCursorVisible(true);
  Fade* fade = Fader();
  // A refused pause leaves here before the broadcast and the pause flag, so the race keeps running
  // and a closing fade is not disturbed.
  if ((fade && fade->fadeOut) || !CarreraIniciada()) return;
  world.Broadcast("OnPauseGame");
  // This flag is what Pausa() reads, so it is what stops both the race's frame and the driving
  // step.
  if (estadoJuego) estadoJuego->pause = true;
  if (fade) fade->PonerCapa();
  BotonesPausa(true);
  // A missing resume button gets no report here, because BotonesPausa has just named it.
  if (seleccion_ && botonResume) {
    seleccion_->Select(&botonResume->GetObject());
  } else if (!seleccion_) {
    avisos_.Report(*this, kType, kSinSeleccion,
                   "no UiSelection in the scene; the resume button is not selected while paused");
  }
  MenuPausa(true);
  for (int n : {kSonidoMotor, kSonidoDerrape}) {
    // The size is tested for each index, since a car may carry fewer sounds than these constants
    // expect.
    if (static_cast<std::size_t>(n) < sounds.size()) sounds[static_cast<std::size_t>(n)]->Stop();
  }
  CongelarCuerpo();
  if (sounds.size() > kSonidoMotor2) sounds[kSonidoMotor2]->Stop();
  // EsSonido is false without a game state, so the pointer needs no test of its own here.
  if (EsSonido()) estadoJuego->IniciarMusica();
}

// Shared by Resume, Reset and Exit. It does not ask whether the game was paused.
void Car2DController::QuitarPause() {
  World& world = GetWorld();
  world.App().SetCursorVisible(false);
  world.Broadcast("OnResumeGame");
  if (estadoJuego) estadoJuego->pause = false;
  if (Fade* fade = Fader()) fade->QuitarCapa();
  BotonesPausa(false);
  MenuPausa(false);
  LiberarCuerpo();
}

void Car2DController::Resume() {
  if (estadoJuego) estadoJuego->PararMusica();
  if (EsSonido()) {
    // Only the two engine sounds restart. The drift sound that pausing stopped waits for the next
    // IniciarDerrape.
    for (int n : {kSonidoMotor2, kSonidoMotor}) {
      if (static_cast<std::size_t>(n) < sounds.size()) sounds[static_cast<std::size_t>(n)]->Play();
    }
  }
  QuitarPause();
}

void Car2DController::Reset() {
  // Unpausing comes first so that the pause flag and the dark layer are gone before the fade
  // starts. Without a fader the button therefore only unpauses.
  QuitarPause();
  Fade* fade = Fader();
  if (!fade) return;
  // A scene built without a name cannot be loaded again, and an empty name would quit.
  const std::string escena = GetWorld().CurrentScene();
  if (escena.empty()) {
    avisos_.Report(*this, kType, kEscenaSinNombre,
                   "the running scene has no name; restart cannot load it again");
    return;
  }
  fade->velocidadFade = kVelocidadFadeSalida;
  fade->Salida(escena, 0);
}

void Car2DController::Exit() {
  QuitarPause();
  Fade* fade = Fader();
  if (!fade) return;
  fade->velocidadFade = kVelocidadFadeSalida;
  fade->Salida("Menu", 0);
}

// Enables or disables the menu's buttons. Missing pieces are gathered into one message, so if both
// botonReset and botonExit are null the report begins "botonReset, botonExit not set".
void Car2DController::BotonesPausa(bool interactuar) {
  std::string faltan;
  const std::pair<const char*, Button*> botones[] = {{"botonResume", botonResume},
                                                     {"botonCamera", botonCamera},
                                                     {"botonCameraTipo", botonCameraTipo},
                                                     {"botonReset", botonReset},
                                                     {"botonExit", botonExit},
                                                     {"botonSonido", botonSonido},
                                                     {"botonFull", botonFull}};
  for (const auto& [nombre, boton] : botones) {
    if (boton) {
      boton->interactable = interactuar;
    } else {
      faltan += (faltan.empty() ? "" : ", ") + std::string(nombre);
    }
  }
  // The image has no interactable state to change; it is only added to the list of missing pieces.
  if (!imagePause) faltan += (faltan.empty() ? "" : ", ") + std::string("imagePause");
  if (!faltan.empty()) {
    avisos_.Report(*this, kType, kSinPiezaPausa,
                   faltan + " not set; those pieces of the pause menu are left out");
  }
}

void Car2DController::MenuPausa(bool visible) {
  const Component* piezas[] = {botonResume, botonCamera, botonCameraTipo, botonSonido,
                               botonFull,   botonReset,  botonExit,       imagePause};
  std::string sinMover;
  for (const Component* pieza : piezas) {
    // Null pieces are skipped silently because both callers run BotonesPausa first, which reports
    // them.
    if (!pieza) continue;
    if (UIMover* mover = pieza->GetObject().Get<UIMover>()) {
      mover->CambiarVisibilidad(visible);
    } else {
      // Each path gets its own quotes, so paths A and B read as "A", "B" in the message.
      sinMover += (sinMover.empty() ? "\"" : ", \"") + pieza->GetObject().Path() + "\"";
    }
  }
  if (!sinMover.empty()) {
    avisos_.Report(*this, kType, kSinMoverPausa,
                   "no UIMover on " + sinMover + "; those pieces do not slide in or out");
  }
}

void Car2DController::CongelarCuerpo() {
  // The namespace is needed: the bare name would find this member, which takes no arguments, and
  // not the free function.
  derrape::CongelarCuerpo(rb, savedVelocity, savedAngularVelocity);
}

void Car2DController::LiberarCuerpo() {
  // Takes the same two saved values that CongelarCuerpo filled, so the pair must keep using the
  // same fields.
  derrape::LiberarCuerpo(rb, savedVelocity, savedAngularVelocity);
}

}  // namespace derrape
