#include "game/twoplayer/PrimerJugador.h"

#include "engine/audio/Sound.h"
#include "engine/core/World.h"
#include "engine/ui/UiSelection.h"
#include "engine/ui/UiText.h"
#include "game/state/EstadoJuego.h"
#include "game/twoplayer/AvisosDos.h"
#include "game/twoplayer/CocheDosJugadores.h"
#include "game/twoplayer/CocheDuelo.h"

namespace derrape {

template <class Coche>
void PrimerJugador<Coche>::PrepararPrimerJugador(bool hayEnemigo) {
  World& world = this->GetWorld();
  if (!hayEnemigo) {
    this->avisos_.Report(*this, this->TipoDuelo(), dos::kSinEnemigo,
                         "EnemigoActual is not set; player 1 is always shown first");
  }
  world.App().SetCursorVisible(false);
  seleccion_ = nullptr;
  for (const auto& raiz : world.Roots()) {
    if ((seleccion_ = raiz->template GetInChildren<UiSelection>())) break;
  }
  botonesCamara_ = false;
  EnlazarPausa(*this, this->TipoDuelo(), this->avisos_, this->estadoJuego, fin_, seleccion_);
}

template <class Coche>
void PrimerJugador<Coche>::FramePrimerJugador(float dt) {
  if (PausaPedida()) PonerPause();
  if (this->Pausa()) {
    PausaEnCurso();
    return;
  }
  this->ApagarEstelaTurbo(dt);
  this->TeclasCamara();
  this->TextoVueltas();
  this->TextoTiempo();  // A timed match shows the time left.
  this->ComprobarFin();
  CopiarReloj();
  this->Cronometrar(dt);
  if (!this->CarreraIniciada()) {
    this->CuentaAtras(dt);
    if (this->CarreraIniciada()) TrasCuentaAtras();
  }
  TextosPosicion();  // Last frame's place.
  this->ConvertirTiempo();
  CalcularPuesto();
  this->Sonido();
  this->AnimarSalto(dt);
}

template <class Coche>
void PrimerJugador<Coche>::TextosPosicion() {
  if (this->posTexto) this->posTexto->text = this->posicion == 1 ? "1st" : "2nd";
  if (posTextoP2) posTextoP2->text = this->posicion == 1 ? "2nd" : "1st";
}

template <class Coche>
void PrimerJugador<Coche>::CopiarReloj() {
  if (EstadoJuego* estado = this->estadoJuego) {
    estado->minutos = this->minutos;
    estado->segundos = this->segundos;
    estado->milisegundos = this->milisegundos;
  }
}

template <class Coche>
void PrimerJugador<Coche>::PonerPause() {
  if (!Pausar(soloIniciada_)) return;
  auto& sounds = this->sounds;
  for (std::size_t n = 0; n < 3 && n < sounds.size(); ++n) sounds[n]->Stop();
  CongelarCuerpo(this->rb);
  if (this->EsSonido()) this->estadoJuego->IniciarMusica();
}

template <class Coche>
void PrimerJugador<Coche>::QuitarPause() {
  Reanudar();
  LiberarCuerpo(this->rb);
}

template <class Coche>
void PrimerJugador<Coche>::Resume() {
  if (this->estadoJuego) this->estadoJuego->PararMusica();
  if (this->EsSonido()) {
    for (std::size_t n : {std::size_t{2}, std::size_t{0}}) {
      if (n < this->sounds.size()) this->sounds[n]->Play();
    }
  }
  QuitarPause();
}

template <class Coche>
void PrimerJugador<Coche>::Reset() {
  QuitarPause();
  Reiniciar();
}

template <class Coche>
void PrimerJugador<Coche>::Exit() {
  QuitarPause();
  SalirAlMenu();
}

// The two player-1 cars: the split-screen race and battle car, and the free arena car.
template class PrimerJugador<CocheDuelo>;
template class PrimerJugador<CocheDosJugadores>;

}  // namespace derrape
