#include "game/car/PausaCarrera.h"

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSelection.h"
#include "game/OnceReport.h"
#include "game/car/Car2DControllerAvisos.h"
#include "game/frontend/Fade.h"
#include "game/hud/UIMover.h"
#include "game/race/FinCarrera.h"
#include "game/race/PausaCuerpo.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

namespace {

using namespace car2d;

constexpr float kVelocidadFadeSalida = 2;

}  // namespace

void PausaCarrera::EnlazarPausa(Component& dueno, const char* tipo, OnceReport& avisos,
                                EstadoJuego* estado, FinCarrera& fin, UiSelection* seleccion) {
  duenoPausa_ = &dueno;
  tipoPausa_ = tipo;
  avisosPausa_ = &avisos;
  estadoPausa_ = estado;
  finPausa_ = &fin;
  seleccionPausa_ = seleccion;
}

bool PausaCarrera::Pausado() const { return estadoPausa_ && estadoPausa_->pause; }

// With no game state the race counts as started, while Pausado answers false.
bool PausaCarrera::Iniciada() const { return !estadoPausa_ || estadoPausa_->carreraIniciada; }

bool PausaCarrera::PausaPedida() const {
  const Input& input = duenoPausa_->GetWorld().GetInput();
  return input.ButtonUp(pausa_.Of(input)) && Iniciada() && !Pausado();
}

bool PausaCarrera::ReanudarPedido() const {
  const Input& input = duenoPausa_->GetWorld().GetInput();
  return input.ButtonUp(pausa_.Of(input)) && Pausado();
}

void PausaCarrera::PausaEnCurso() {
  if (!seleccionPausa_) {
    avisosPausa_->Report(
        *duenoPausa_, tipoPausa_, kSinSeleccion,
        "no UiSelection in the scene; the resume button is not selected while paused");
    return;
  }
  // Only an empty selection is replaced, so a player who has moved to another menu button keeps
  // it.
  if (seleccionPausa_->Selected()) return;
  if (!botonResume) {
    avisosPausa_->Report(*duenoPausa_, tipoPausa_, kSinBotonResume,
                         "botonResume is not set; nothing is selected while paused");
    return;
  }
  seleccionPausa_->Select(&botonResume->GetObject());
}

bool PausaCarrera::Pausar(bool soloIniciada) {
  World& world = duenoPausa_->GetWorld();
  world.App().SetCursorVisible(true);
  Fade* fade = finPausa_->Fader(*duenoPausa_, *avisosPausa_);
  if ((fade && fade->fadeOut) || (soloIniciada && !Iniciada())) return false;
  world.Broadcast("OnPauseGame");
  if (estadoPausa_) estadoPausa_->pause = true;
  if (fade) fade->PonerCapa();
  BotonesPausa(true);
  if (seleccionPausa_ && botonResume) {
    seleccionPausa_->Select(&botonResume->GetObject());
  } else if (!seleccionPausa_) {
    avisosPausa_->Report(
        *duenoPausa_, tipoPausa_, kSinSeleccion,
        "no UiSelection in the scene; the resume button is not selected while paused");
  }
  MenuPausa(true);
  return true;
}

// Has no check of its own that the race is paused, so the caller decides when it applies.
void PausaCarrera::Reanudar() {
  World& world = duenoPausa_->GetWorld();
  world.App().SetCursorVisible(false);
  world.Broadcast("OnResumeGame");
  if (estadoPausa_) estadoPausa_->pause = false;
  if (Fade* fade = finPausa_->Fader(*duenoPausa_, *avisosPausa_)) fade->QuitarCapa();
  BotonesPausa(false);
  MenuPausa(false);
}

void PausaCarrera::Reiniciar() {
  Fade* fade = finPausa_->Fader(*duenoPausa_, *avisosPausa_);
  if (!fade) return;
  // A scene built without a name cannot be loaded again, and an empty name would quit.
  const std::string escena = duenoPausa_->GetWorld().CurrentScene();
  if (escena.empty()) {
    avisosPausa_->Report(*duenoPausa_, tipoPausa_, kEscenaSinNombre,
                         "the running scene has no name; restart cannot load it again");
    return;
  }
  fade->velocidadFade = kVelocidadFadeSalida;
  fade->Salida(escena, 0);
}

void PausaCarrera::SalirAlMenu() {
  Fade* fade = finPausa_->Fader(*duenoPausa_, *avisosPausa_);
  if (!fade) return;
  fade->velocidadFade = kVelocidadFadeSalida;
  fade->Salida("Menu", 0);
}

void PausaCarrera::BotonesPausa(bool interactuar) {
  std::string faltan;
  // Each button is paired with its field name so that one report can list every unset piece, for
  // example "botonFull, imagePause not set".
  const std::pair<const char*, Button*> botones[] = {{"botonResume", botonResume},
                                                     {"botonCamera", botonCamera},
                                                     {"botonCameraTipo", botonCameraTipo},
                                                     {"botonReset", botonReset},
                                                     {"botonExit", botonExit},
                                                     {"botonSonido", botonSonido},
                                                     {"botonFull", botonFull}};
  for (const auto& [nombre, boton] : botones) {
    // The prefix matches both botonCamera and botonCameraTipo. When botonesCamara_ is false they
    // are neither switched nor reported, so the labels here are part of the logic.
    const bool deCamara = std::string_view(nombre).starts_with("botonCamera");
    if (deCamara && !botonesCamara_) continue;
    if (boton) {
      boton->interactable = interactuar;
    } else {
      faltan += (faltan.empty() ? "" : ", ") + std::string(nombre);
    }
  }
  if (!imagePause) faltan += (faltan.empty() ? "" : ", ") + std::string("imagePause");
  if (!faltan.empty()) {
    avisosPausa_->Report(*duenoPausa_, tipoPausa_, kSinPiezaPausa,
                         faltan + " not set; those pieces of the pause menu are left out");
  }
}

void PausaCarrera::MenuPausa(bool visible) {
  const Component* piezas[] = {botonResume, botonCamera, botonCameraTipo, botonSonido,
                               botonFull,   botonReset,  botonExit,       imagePause};
  std::string sinMover;
  for (const Component* pieza : piezas) {
    // Null pieces are passed over silently because both callers run BotonesPausa first, which
    // reports them.
    if (!pieza) continue;
    if (UIMover* mover = pieza->GetObject().Get<UIMover>()) {
      mover->CambiarVisibilidad(visible);
    } else {
      sinMover += (sinMover.empty() ? "\"" : ", \"") + pieza->GetObject().Path() + "\"";
    }
  }
  if (!sinMover.empty()) {
    avisosPausa_->Report(*duenoPausa_, tipoPausa_, kSinMoverPausa,
                         "no UIMover on " + sinMover + "; those pieces do not slide in or out");
  }
}

void PausaCarrera::CongelarCuerpo(Body* rb) {
  // The qualifier is needed: inside the class the plain name finds this one-argument member
  // instead of the free function. The saved pair of velocities is shared with LiberarCuerpo, so it
  // holds the motion of one body at a time.
  derrape::CongelarCuerpo(rb, savedVelocity, savedAngularVelocity);
}

void PausaCarrera::LiberarCuerpo(Body* rb) {
  derrape::LiberarCuerpo(rb, savedVelocity, savedAngularVelocity);
}

}  // namespace derrape
