// Car2DController: the race, run each frame and on waypoint contacts: countdown and opening
// zoom, clock or remaining time, laps, position, HUD texts, and the race's end through the
// main camera's fader (the first end that starts its fade-out wins; later ones do nothing).
#include <string>

#include "engine/audio/Sound.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSelection.h"
#include "engine/ui/UiText.h"
#include "game/camera/CambiaCamara.h"
#include "game/camera/CambiaCamaraTipo.h"
#include "game/car/Car2DController.h"
#include "game/car/Car2DControllerAvisos.h"
#include "game/car/Clasificacion.h"
#include "game/car/FormatosCarrera.h"
#include "game/frontend/Fade.h"
#include "game/hud/MostrarMensaje.h"
#include "game/opponents/CocheAI4.h"
#include "game/state/EstadoJuego.h"
#include "game/track/WayPoint.h"

namespace derrape {

namespace {

using namespace car2d;

constexpr Color kRojo{1, 0, 0, 1};
constexpr float kCentesimas = 100;  // Race times count in hundredths of a second.
constexpr float kEscalaTiempoCronometrado = 1.5f;
constexpr float kEscalaCuenta = 3;
constexpr float kVelocidadFadeFinal = 2;
constexpr float kEsperaTiempo = 0.5f;

void Escribir(UiText* a, UiText* b, const std::string& texto) {
  if (a) a->text = texto;
  if (b) b->text = texto;
}

}  // namespace

void Car2DController::Frame(float dt) {
  PedirPausa();
  if (Pausa()) {
    PausaEnCurso();
    return;
  }
  ApagarEstelaTurbo(dt);
  TeclasCamara();
  TamanoTextos();
  TextoVueltas();
  TextoTiempo();
  if (estadoJuego && !terminada_) {
    estadoJuego->minutos = minutos;
    estadoJuego->segundos = segundos;
    estadoJuego->milisegundos = milisegundos;
  }
  if (CarreraIniciada()) {
    milisegundos += dt * kCentesimas;
    tiempoAtras -= dt * kCentesimas;
  }
  if (!CarreraIniciada()) CuentaAtras(dt);
  Clasificacion();
  ConvertirTiempo();
  CalculaPosicion();
  Sonido();
  AnimarSalto(dt);
  FinDeTiempo();
}

void Car2DController::PedirPausa() {
  if (GetWorld().GetInput().ButtonUp("Pause") && CarreraIniciada() && !Pausa()) PonerPause();
}

void Car2DController::PausaEnCurso() {
  if (!seleccion_) {
    avisos_.Report(*this, kType, kSinSeleccion,
                   "no UiSelection in the scene; the resume button is not selected while paused");
    return;
  }
  if (seleccion_->Selected()) return;
  if (!botonResume) {
    avisos_.Report(*this, kType, kSinBotonResume,
                   "botonResume is not set; nothing is selected while paused");
    return;
  }
  seleccion_->Select(&botonResume->GetObject());
}

void Car2DController::TeclasCamara() {
  const Input& input = GetWorld().GetInput();
  if (input.ButtonDown("Camera") || input.ButtonDown("Camera P2")) {
    CambiaCamaraTipo* opcion =
        botonCameraTipo ? botonCameraTipo->GetObject().Get<CambiaCamaraTipo>() : nullptr;
    if (opcion) {
      opcion->Cambia();
    } else {
      avisos_.Report(*this, kType, kSinBotonTipo,
                     "botonCameraTipo has no CambiaCamaraTipo; the camera type key does nothing");
    }
    CambiaCamarTipo();
    CambiaCamaraAltura();
  }
  if (input.ButtonDown("Camera Zoom") || input.ButtonDown("Camera Zoom P2")) {
    CambiaCamara* opcion = botonCamera ? botonCamera->GetObject().Get<CambiaCamara>() : nullptr;
    if (opcion) {
      opcion->Cambia();
    } else {
      avisos_.Report(*this, kType, kSinBotonCamara,
                     "botonCamera has no CambiaCamara; the camera zoom key does nothing");
    }
    CambiaCamaraAltura();
  }
}

void Car2DController::TamanoTextos() {
  const float ancho = static_cast<float>(GetWorld().App().ScreenWidth());
  const auto tamano = [&](float k) {
    return static_cast<int>(defaultFontSize * k * ancho / defaultResolutionWidth);
  };
  const int tiempo = tamano(Cronometrado() ? kEscalaTiempoCronometrado : 1);
  const int normal = tamano(1);
  const int cuenta = tamano(kEscalaCuenta);
  for (UiText* t : {tiempoTexto, tiempoTexto2}) {
    if (t) t->fontSize = tiempo;
  }
  for (UiText* t : {vueltasTexto, vueltasTexto2, posTexto, posTexto2}) {
    if (t) t->fontSize = normal;
  }
  for (UiText* t : {cuentaTexto, cuentaTexto2}) {
    if (t) t->fontSize = cuenta;
  }
}

void Car2DController::TextoVueltas() {
  Escribir(vueltasTexto, vueltasTexto2, TextoDeVueltas(Vueltas, TotalVueltas));
}

void Car2DController::TextoTiempo() {
  if (Cronometrado()) {
    if (tiempoAtras < 0) tiempoAtras = 0;
    Escribir(tiempoTexto, tiempoTexto2, TextoTiempoRestante(tiempoAtras));
    if (tiempoTexto) tiempoTexto->color = UltimosSegundos(tiempoAtras) ? kRojo : kWhite;
  } else {
    Escribir(tiempoTexto, tiempoTexto2, TextoReloj(minutos, segundos, milisegundos));
  }
}

void Car2DController::CuentaAtras(float dt) {
  if (camara_ && camara_->size <= distanciaAux) camara_->size += dt;
  tiempoInicio += dt * kCentesimas;
  const float i = static_cast<float>(intervaloInicio);
  const auto fase = [&](const char* texto, int sonido, bool& dicho) {
    Escribir(cuentaTexto, cuentaTexto2, texto);
    const auto n = static_cast<std::size_t>(sonido);
    if (n < sounds.size() && !sounds[n]->IsPlaying() && !dicho && EsSonido()) {
      sounds[n]->Play();
      dicho = true;
    }
  };
  // A frame that lands exactly on a phase boundary leaves the texts as they are.
  if (tiempoInicio < i) {
    fase("3", 3, sonido1dicho);
  } else if (tiempoInicio > i && tiempoInicio < 2 * i) {
    fase("2", 4, sonido2dicho);
  } else if (tiempoInicio > 2 * i && tiempoInicio < 3 * i) {
    fase("1", 5, sonido3dicho);
  } else if (tiempoInicio > 3 * i && tiempoInicio < 4 * i) {
    fase("GO!", 6, sonido4dicho);
  } else if (tiempoInicio > 4 * i) {
    Escribir(cuentaTexto, cuentaTexto2, "");
    for (UiText* t : {cuentaTexto, cuentaTexto2}) {
      if (t) t->SetEnabled(false);
    }
    if (estadoJuego) estadoJuego->carreraIniciada = true;
  }
}

void Car2DController::Clasificacion() {
  if (Cronometrado()) {
    Escribir(posTexto, posTexto2, "");
    if (destruir) ComprobarDestruccion();
    return;
  }
  if (const char* texto = TextoPosicion(posicion)) Escribir(posTexto, posTexto2, texto);
}

void Car2DController::ConvertirTiempo() {
  // The excess over a whole second is carried, not dropped, so the clock keeps real time.
  while (milisegundos >= kCentesimas) {
    milisegundos -= kCentesimas;
    segundos += 1;
  }
  while (segundos >= 60) {
    segundos -= 60;
    minutos += 1;
  }
}

void Car2DController::CalculaPosicion() {
  // Distances in the plane to the player's next waypoint.
  Vec2 siguiente(0, 0);
  const auto n = static_cast<std::size_t>(CurrentPathObj);
  if (n < path.size() && path[n]) {
    const Vec3 p = path[n]->GetTransform().Position();
    siguiente = Vec2(p.x, p.y);
  }
  const auto hasta = [&](const Object& o) {
    const Vec3 p = o.GetTransform().Position();
    return glm::length(Vec2(p.x, p.y) - siguiente);
  };
  rivales_.resize(Enemigos.size());
  std::size_t contados = 0;
  for (std::size_t i = 0; i < Enemigos.size(); ++i) {
    const CocheAI4* ia = Enemigos[i] ? Enemigos[i]->Get<CocheAI4>() : nullptr;
    if (!ia) {
      avisos_.Report(*this, kType, kEnemigosSinIA,
                     "Enemigos[" + std::to_string(i) +
                         "] is not set or has no CocheAI4; it is not raced against");
      continue;
    }
    rivales_[contados++] = Rival{ia->ContadorWP, hasta(*Enemigos[i])};
  }
  posicion = PosicionEnCarrera(ContadorWP, hasta(GetObject()),
                               std::span<const Rival>(rivales_.data(), contados));
  if (estadoJuego) estadoJuego->posicion = posicion;
}

void Car2DController::SiguienteWaypoint(int wp) {
  if (wp == CurrentPathObj) {
    CurrentPathObj = wp + 1;
    ContadorWP += 1;
  }
  if (static_cast<std::size_t>(CurrentPathObj) != path.size()) return;
  CurrentPathObj = 0;
  ContadorWP += 1;
  if (Vueltas < TotalVueltas) {
    Vueltas += 1;
    if (HaciaAtras && !destruir && !derrapar) {
      Checkpoint(static_cast<float>(segundosCheckpoint));
      Mensaje("TIME EXTENDED!", 2);
    }
  }
  if (Vueltas == TotalVueltas - 1) {
    Mensaje("LAST LAP!", 3);
    TocarSonido(9);
  }
  if (Vueltas == TotalVueltas) Ganar();
}

void Car2DController::Checkpoint(float pSegundos) {
  if (!HaciaAtras) return;
  tiempoAtras += pSegundos * kCentesimas;
  TocarSonido(8);
}

void Car2DController::Ganar() {
  Fade* fade = Fader();
  if (!fade || fade->fadeOut) return;
  if (estadoJuego) {
    EstadoJuego& e = *estadoJuego;
    e.minutos = minutos;
    e.segundos = segundos;
    e.milisegundos = milisegundos;
    e.posicion = posicion;
    e.mensaje1 = Mensaje1;
    e.mensaje2 = Mensaje2;
    terminada_ = true;
    GetWorld().GetLog().Write("Nivel completado: " + std::to_string(Nivel));
    CompletarNivel();
    e.escena2 = "Menu";
  }
  SalirAInicio(*fade, kEsperaGanar);
}

void Car2DController::CompletarNivel() {
  if (!estadoJuego) return;
  EstadoJuego& e = *estadoJuego;
  if (Nivel >= 1 && static_cast<std::size_t>(Nivel) <= e.completados.size()) {
    e.completados[static_cast<std::size_t>(Nivel - 1)] = true;
    if (static_cast<std::size_t>(Nivel) < e.bloqueados.size())
      e.bloqueados[static_cast<std::size_t>(Nivel)] = false;
    e.GuardaDatos();
  } else {
    avisos_.Report(*this, kType, kNivelFuera,
                   "won level " + std::to_string(Nivel) + ", outside 1.." +
                       std::to_string(e.completados.size()) +
                       " of EstadoJuego.completados; no progress is stored");
  }
}

void Car2DController::SalirAInicio(Fade& fade, float espera) {
  fade.velocidadFade = kVelocidadFadeFinal;
  fade.Salida("Inicio", espera);
}

void Car2DController::FinDeTiempo() {
  if (!Cronometrado() || tiempoAtras > 0) return;
  // A won race is not also lost: the win's fade-out ends in a frame that still runs the race,
  // where the fader's flag is down again.
  if (terminada_) return;
  Fade* fade = Fader();
  if (!fade || fade->fadeOut) return;
  if (estadoJuego) {
    estadoJuego->mensaje1 = "EVENT FAILED";
    estadoJuego->mensaje2 = "Time Over";
    estadoJuego->escena2 = "Menu";
  }
  SalirAInicio(*fade, kEsperaTiempo);
}

Fade* Car2DController::Fader() {
  if (!fade_ && !avisos_.Reported(kSinFade))
    fade_ = MainCameraFade(*this, kType, avisos_, kSinFade);
  return fade_;
}

MostrarMensaje* Car2DController::Banner() {
  if (!banner_ && !avisos_.Reported(kSinBanner)) {
    if (Camera* camara = MainCamera(GetWorld()))
      banner_ = camara->GetObject().Get<MostrarMensaje>();
    if (!banner_) {
      avisos_.Report(*this, kType, kSinBanner,
                     "no MostrarMensaje on the main camera; race messages are not shown");
    }
  }
  return banner_;
}

void Car2DController::Mensaje(const char* texto, float duracion) {
  if (MostrarMensaje* banner = Banner()) banner->Mostrar(texto, duracion, false);
}

}  // namespace derrape
