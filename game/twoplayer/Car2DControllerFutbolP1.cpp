#include "game/twoplayer/Car2DControllerFutbolP1.h"

#include "engine/core/World.h"
#include "game/frontend/Fade.h"
#include "game/twoplayer/AvisosDos.h"
#include "game/twoplayer/CamposJugador1.h"
#include "game/twoplayer/Car2DControllerFutbolP2.h"
#include "game/twoplayer/FinDuelo.h"

namespace derrape {

namespace {

constexpr const char* kType = "Car2DControllerFutbolP1";

}  // namespace

Car2DControllerFutbolP1::Car2DControllerFutbolP1() : Car2DControllerP1(kType) {
  pasoArena_ = true;
  sinEstela_ = true;
}

void Car2DControllerFutbolP1::Describe(TypeBuilder<Car2DControllerFutbolP1>& b) {
  DescribeJugador1(b, "futbol", &Car2DControllerFutbolP1::futbol, false);
  b.ReadOnly("hasMarcado", &Car2DControllerFutbolP1::hasMarcado)
      .Field("pelota", &Car2DControllerFutbolP1::pelota);
}

void Car2DControllerFutbolP1::Started() {
  Car2DControllerP1::Started();
  if (EnemigoActual && !dynamic_cast<Car2DControllerFutbolP2*>(EnemigoActual)) {
    avisos_.Report(*this, kType, dos::kRivalNoFutbol,
                   "EnemigoActual \"" + EnemigoActual->GetObject().Path() +
                       "\" is not a Car2DControllerFutbolP2; it still takes the kick-offs");
  }
  if (!pelota) {
    avisos_.Report(*this, kType, dos::kSinPelota,
                   "pelota is not set; the kick-offs move only the cars");
  }
  if (estadoJuego) estadoJuego->golesp1 = estadoJuego->golesp2 = 0;
}

void Car2DControllerFutbolP1::golP1() { Gol(1); }

void Car2DControllerFutbolP1::golP2() { Gol(2); }

void Car2DControllerFutbolP1::Gol(int jugador) {
  // After the final whistle the score is the match's result: a late ball changes nothing.
  const Fade* fade = MainCameraFade(*this, kType, avisos_, dos::kSinFaderDuelo);
  if (fade && fade->fadeOut) return;
  Mensaje(jugador == 1 ? "GOAL PLATER 1!" : "GOAL PLAYER 2!");
  if (estadoJuego) estadoJuego->carreraIniciada = false;
  tiempoInicio = 0;
  if (cuentaTexto) {
    cuentaTexto->text.clear();
    cuentaTexto->SetEnabled(true);
  }
  hasMarcado = true;
  if (estadoJuego) ++(jugador == 1 ? estadoJuego->golesp1 : estadoJuego->golesp2);
}

void Car2DControllerFutbolP1::QuitoVida(float pVida) {
  ConduccionCoche::Choque();
  if (futbol) vida -= pVida;
}

void Car2DControllerFutbolP1::FinPartido() {
  if (!futbol) return;
  if (vida <= 0) Terminar("RACE FINISHED!", "PLAYER 2 WINS!");
  if (tiempoAtras > 0 || !estadoJuego) return;
  const int uno = estadoJuego->golesp1;
  const int dos = estadoJuego->golesp2;
  Terminar("GAME FINISHED!", uno < dos   ? "PLAYER 2 WINS!"
                             : dos < uno ? "PLAYER 1 WINS!"
                                         : "THE GAME ENDED IN A TIE");
}

void Car2DControllerFutbolP1::Terminar(const char* mensaje1, const char* mensaje2) {
  // The goals are not a match result: nothing is written to DosPlayers.
  TerminarDuelo(*this, kType, avisos_, dos::kSinFaderDuelo, estadoJuego,
                ResultadoDuelo{0, mensaje1, mensaje2});
}

void Car2DControllerFutbolP1::TrasCuentaAtras() {
  if (hasMarcado) Saque();
}

void Car2DControllerFutbolP1::Saque() {
  // The ball keeps its speed; the cars stand still, facing where they faced.
  if (pelota) pelota->GetTransform().SetPosition(kSaquePelota);
  Body* cuerpo2 = nullptr;
  if (EnemigoActual) {
    EnemigoActual->GetTransform().SetPosition(kSaqueJugador2);
    cuerpo2 = EnemigoActual->GetObject().Get<Body>();
  }
  GetTransform().SetPosition(kSaqueJugador1);
  if (cuerpo2) cuerpo2->SetVelocity(Vec2(0, 0));
  if (rb) rb->SetVelocity(Vec2(0, 0));
  DesactivarTurbo();
  if (EnemigoActual) EnemigoActual->DesactivarTurbo();
}

void Car2DControllerFutbolP1::TextosPosicion() {
  if (!posTexto || !estadoJuego) return;
  posTexto->text = "PLAYER1 " + std::to_string(estadoJuego->golesp1) + " - PLAYER2 " +
                   std::to_string(estadoJuego->golesp2);
}

}  // namespace derrape
