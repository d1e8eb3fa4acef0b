#include "game/menu/UIManager.h"

#include "engine/audio/Sound.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSelection.h"
#include "game/frontend/Fade.h"
#include "game/frontend/OpcionesJuego.h"
#include "game/hud/UIComponent.h"
#include "game/hud/UIMover.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

namespace {
constexpr const char* kType = "UIManager";
enum Aviso : unsigned {
  kSinEstado,
  kSinFade,
  kSinMover,
  kSinAudio,
  kNivelFuera,
  kPartidaFuera,
  kPantallaFuera,
  kUrlTwitter,
  kUrlFacebook,
  kUrlWeb
};
}  // namespace

void UIManager::Describe(TypeBuilder<UIManager>& b) {
  b.Field("EscenasObjetos", &UIManager::EscenasObjetos)
      .Field("estadoJuego", &UIManager::estadoJuego)
      .Field("audios", &UIManager::audios)
      .Field("estadoActual", &UIManager::estadoActual)
      .Field("urlTwitter", &UIManager::urlTwitter)
      .Field("urlFacebook", &UIManager::urlFacebook)
      .Field("urlWeb", &UIManager::urlWeb);
}

void UIManager::Started() {
  if (Object* o = GetWorld().Find("EstadoJuego")) estadoJuego = o->Get<EstadoJuego>();
  if (!estadoJuego) {
    avisos_.Report(*this, kType, kSinEstado,
                   "no EstadoJuego object (was the scene entered directly?); the menu opens at "
                   "screen 0 and its level buttons do nothing");
  }
  fade_ = MainCameraFade(*this, kType, avisos_, kSinFade);
  // Stops at the first root that holds a UiSelection; if none does, the pointer ends null and
  // CambiaEstado skips the selection.
  for (const auto& raiz : GetWorld().Roots()) {
    if ((seleccion_ = raiz->GetInChildren<UiSelection>())) break;
  }
  // The selection must be looked up before this, because opening the screen already selects a
  // button. The starting screen is reset only after it has been used.
  if (estadoJuego) {
    estadoJuego->carreraIniciada = true;
    CambiaEstado(estadoJuego->estadoInicial);
    estadoJuego->estadoInicial = 0;
  } else {
    CambiaEstado(estadoActual);
  }
  audios = GetObject().GetAll<Sound>();
}

void UIManager::MostrarPantalla(int pantalla, bool visible) {
  for (Object* o : EscenasObjetos[static_cast<std::size_t>(pantalla)]) {
    UIMover* mover = o ? o->Get<UIMover>() : nullptr;
    UIComponent* widget = o && !mover ? o->Get<UIComponent>() : nullptr;  // A sprite piece.
    if (Button* boton = o ? o->Get<Button>() : nullptr) boton->interactable = visible;
    if (mover) {
      mover->CambiarVisibilidad(visible);
    } else if (widget) {
      widget->visible = visible;
    } else {
      avisos_.Report(*this, kType, kSinMover,
                     "an object of screen " + std::to_string(pantalla) +
                         " is missing or has neither a UIMover nor a UIComponent; it stays where "
                         "it is");
    }
  }
}

void UIManager::CambiaEstado(int pNuevo) {
  AppState& app = GetWorld().App();
  if (estadoActual >= 0 && pNuevo >= 0 && estadoActual < Pantallas() && pNuevo < Pantallas()) {
    MostrarPantalla(estadoActual, false);
    MostrarPantalla(pNuevo, true);
    estadoActual = pNuevo;
    app.SetCursorLocked(true);
    if (seleccion_) {
      Object* primero = nullptr;
      for (Object* o : EscenasObjetos[static_cast<std::size_t>(pNuevo)]) {
        // A piece a button shows later (a panel) is not selected while it is hidden.
        if (o && o->ActiveInHierarchy() && o->Get<Button>()) {
          primero = o;
          break;
        }
      }
      seleccion_->Select(primero);
    }
  } else if (pNuevo < 0 || pNuevo >= Pantallas()) {
    avisos_.Report(*this, kType, kPantallaFuera,
                   "screen " + std::to_string(pNuevo) + " is not one of the " +
                       std::to_string(Pantallas()) + " screens; the screen stays");
  }
  app.SetCursorLocked(false);
}

void UIManager::Salida() {
  // A fade already running is left alone, so a second press cannot restart it.
  if (!fade_ || !estadoJuego || fade_->fadeOut) return;
  fade_->Salida(estadoJuego->escena1, 0);
  // Stored for the next time a menu starts: Started then opens screen 6.
  estadoJuego->estadoInicial = 6;
}

bool UIManager::Saliendo() const { return fade_ && fade_->fadeOut; }

void UIManager::SalirJuego() {
  if (!fade_) {
    GetWorld().App().Quit();  // With no fader the quit still has to happen.
    return;
  }
  if (!fade_->fadeOut) fade_->Salida("", 0);
}

void UIManager::Twitter() { AbrirPagina("urlTwitter", urlTwitter, kUrlTwitter); }
void UIManager::Facebook() { AbrirPagina("urlFacebook", urlFacebook, kUrlFacebook); }
void UIManager::Web() { AbrirPagina("urlWeb", urlWeb, kUrlWeb); }

void UIManager::AbrirPagina(const char* campo, const std::string& url, unsigned aviso) {
  // The address may come from a scene file: the browser gets only a web page.
  if (const std::string problem = WebAddressProblem(url); !problem.empty()) {
    avisos_.Report(*this, kType, aviso,
                   std::string(campo) + " \"" + url + "\" is not opened: " + problem);
    return;
  }
  GetWorld().App().OpenUrl(url);
}

// Level 16 is read at index 15. A level outside the table, or a missing game state, counts as
// closed.
bool UIManager::NivelAbierto(int nivel) const {
  if (!estadoJuego || nivel < 1) return false;
  const auto i = static_cast<std::size_t>(nivel - 1);
  return i < estadoJuego->bloqueados.size() && !estadoJuego->bloqueados[i];
}

// A series opens when its first level is open; otherwise the press does nothing and nothing is
// reported.
void UIManager::AbrirSerie(int primerNivel, int pantalla) {
  if (NivelAbierto(primerNivel)) CambiaEstado(pantalla);
}

void UIManager::BotonJunior() { AbrirSerie(16, 7); }
void UIManager::BotonSenior() { AbrirSerie(31, 8); }
void UIManager::BotonMaster() { AbrirSerie(46, 9); }
void UIManager::BotonOnline() { CambiaEstado(14); }

// Only stores the scene name; the change of scene happens when Salida runs.
void UIManager::BotonStartPulsado() {
  if (estadoJuego) estadoJuego->escena1 = "Inicio";
}

void UIManager::BotonPulsado() {
  if (!estadoJuego) return;
  const int nivel = estadoJuego->Nivel;
  // Checked apart from NivelAbierto so that a number outside the table is reported, while a level
  // that is merely locked is ignored quietly.
  if (nivel < 1 || static_cast<std::size_t>(nivel) > estadoJuego->bloqueados.size()) {
    avisos_.Report(*this, kType, kNivelFuera,
                   "level " + std::to_string(nivel) + " is not in the level table of " +
                       std::to_string(estadoJuego->bloqueados.size()) +
                       " levels; the screen stays");
    return;
  }
  if (NivelAbierto(nivel)) CambiaEstado(2);
}

void UIManager::MultiBotonPulsado(int estado) {
  if (!estadoJuego) return;
  const int partida = estadoJuego->multiNivel;
  if (partida < 1 || static_cast<std::size_t>(partida) > estadoJuego->DosPlayers.size()) {
    avisos_.Report(*this, kType, kPartidaFuera,
                   "two-player match " + std::to_string(partida) + " is not one of the " +
                       std::to_string(estadoJuego->DosPlayers.size()) +
                       " matches; the screen stays");
    return;
  }
  // Only an undecided match, stored as 0, can be opened: match 3 is read at index 2, and any other
  // value there keeps the screen.
  if (estadoJuego->DosPlayers[static_cast<std::size_t>(partida - 1)] == 0) CambiaEstado(estado);
}

void UIManager::MultiBotonPulsadoBatalla(int estado) { CambiaEstado(estado); }

void UIManager::Sonar(std::size_t i) {
  // The sound option is tested first, so missing Sound components are reported only when a sound
  // was really due.
  if (!estadoJuego || !estadoJuego->EsSonido()) return;
  if (i < audios.size() && audios[i]) {
    audios[i]->Play();
  } else {
    avisos_.Report(*this, kType, kSinAudio,
                   "fewer than two Sound components on the object; a button sound is silent");
  }
}

void UIManager::SonidoBoton() { Sonar(0); }
void UIManager::SonidoBoton2() { Sonar(1); }

// Stores the number unchecked; BotonPulsado tests its range when it is used.
void UIManager::PonerNivel(int pNivel) {
  if (estadoJuego) estadoJuego->Nivel = pNivel;
}

void UIManager::MultiPonerNivel(int pNivel) {
  if (estadoJuego) estadoJuego->multiNivel = pNivel;
}

void UIManager::Borrar() {
  if (estadoJuego) estadoJuego->Borrar();
}

void UIManager::MultiBorrar() {
  if (estadoJuego) estadoJuego->MultiBorrar();
}

void UIManager::CambiaEscena1(const std::string& pEscena) {
  if (estadoJuego) estadoJuego->escena1 = pEscena;
}
void UIManager::CambiaEscena2(const std::string& pEscena) {
  if (estadoJuego) estadoJuego->escena2 = pEscena;
}
void UIManager::CambiaMensaje1(const std::string& pMensaje) {
  if (estadoJuego) estadoJuego->mensaje1 = pMensaje;
}
void UIManager::CambiaMensaje2(const std::string& pMensaje) {
  if (estadoJuego) estadoJuego->mensaje2 = pMensaje;
}
void UIManager::CambiaCoche(const std::string& pCoche) {
  if (estadoJuego) estadoJuego->coche = pCoche;
}

void UIManager::Fullscreen() { AlternarPantallaCompleta(GetWorld().App()); }

void UIManager::Sonido() {
  if (estadoJuego) AlternarSonido(*estadoJuego);
}

}  // namespace derrape
