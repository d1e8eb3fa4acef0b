#include "game/car/Car2DController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/Sound.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/render/Trail.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/car/Car2DControllerAvisos.h"
#include "game/race/SombraFollow.h"
#include "game/hud/MostrarMensaje.h"
#include "game/state/EstadoJuego.h"
#include "game/track/WayPoint.h"

namespace derrape {

namespace {

using namespace car2d;

constexpr Color kRojo{1, 0, 0, 1};
constexpr Color kGris{0.5f, 0.5f, 0.5f, 1};
constexpr float kZonaMuerta = 0.25f;
constexpr float kAlturaBarra = 20;
constexpr float kVidaEstelaDerrape = 0.65f;
constexpr float kVidaEstelaTurbo = 0.5f;

}  // namespace

void Car2DController::Describe(TypeBuilder<Car2DController>& b) {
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

bool Car2DController::Pausa() const { return estadoJuego && estadoJuego->pause; }

bool Car2DController::CarreraIniciada() const {
  return !estadoJuego || estadoJuego->carreraIniciada;
}

bool Car2DController::EsSonido() const { return estadoJuego && estadoJuego->EsSonido(); }

Vec2 Car2DController::Up() const {
  const Vec3 up = GetTransform().Up();
  return Vec2(up.x, up.y);
}

Vec2 Car2DController::ForwardVelocity() const {
  if (!rb) return Vec2(0, 0);
  const Vec2 up = Up();
  return up * glm::dot(rb->Velocity(), up);
}

Vec2 Car2DController::RightVelocity() const {
  if (!rb) return Vec2(0, 0);
  const Vec3 right3 = GetTransform().Right();
  const Vec2 right(right3.x, right3.y);
  return right * glm::dot(rb->Velocity(), right);
}

void Car2DController::Empujar(float fuerza) {
  if (rb) rb->AddForce(Up() * fuerza);
}

void Car2DController::MostrarFreno() {
  if (sprFreno) sprFreno->visible = true;
}

void Car2DController::ColorBarra(bool lista) {
  if (barraTurbo) barraTurbo->color = lista ? kRojo : kGris;
}

void Car2DController::TocarSonido(int n) {
  if (!EsSonido() || n < 0 || static_cast<std::size_t>(n) >= sounds.size()) return;
  Sound* s = sounds[static_cast<std::size_t>(n)];
  if (!s->IsPlaying()) s->Play();
}

void Car2DController::Llama(bool visible) {
  if (llama_) llama_->SetActive(visible);
}

void Car2DController::MaterialEstela(int index) {
  if (!trail || !estadoJuego) return;
  const auto& materiales = estadoJuego->materiales;
  if (index < 0 || static_cast<std::size_t>(index) >= materiales.size()) {
    avisos_.Report(*this, kType, kMaterialFuera,
                   "EstadoJuego.materiales has " + std::to_string(materiales.size()) +
                       " entries, none at index " + std::to_string(index) +
                       "; the trail keeps its material");
    return;
  }
  trail->material = materiales[static_cast<std::size_t>(index)];
}

void Car2DController::Step(float dt) {
  if (Pausa()) return;  // Step 1.
  if (sprFreno) sprFreno->visible = false;
  velocidad = rb ? glm::length(rb->Velocity()) : 0.0f;
  const bool iniciada = CarreraIniciada();

  // Step 4: the turbo meter.
  if (iniciada) {
    if (TurboActivado) {
      if (velocidad < VelocidadMaxima) Empujar(aceleracion);
      if (derrapando2) MostrarFreno();
      tiempoTurbo -= 4 * dt * descargaTurbo;
      if (tiempoTurbo <= kTurboMinimo) {
        DesactivarTurbo();
        tiempoTurbo = kTurboMinimo;
        ColorBarra(false);
      } else {
        ColorBarra(tiempoTurbo >= kTurboDisparo);
      }
    } else {
      tiempoTurbo += dt * cargaTurbo;
      if (tiempoTurbo >= kTurboMaximo) {
        tiempoTurbo = kTurboMaximo;
        ColorBarra(true);
      } else {
        ColorBarra(tiempoTurbo >= kTurboDisparo);
      }
    }
  }
  if (barraTurbo) barraTurbo->size = Vec2(tiempoTurbo, kAlturaBarra);

  if (iniciada) {
    const Input& input = GetWorld().GetInput();
    // Step 5: auto-throttle.
    if (velocidad < VelocidadMaxima && input.Axis("Brake/Reverse") < 0.5f) Empujar(aceleracion);
    if (input.Axis("Accelerate") < -0.5f && !TurboActivado) {
      // Step 6: accelerate.
      GetWorld().GetLog().Write("Acelerar");
      if (velocidad < VelocidadMaxima) Empujar(aceleracion);
      if (derrapando2) MostrarFreno();
    } else if (input.Button("Brake/Reverse") || input.Button("Brake/Reverse P2") ||
               input.Axis("Brake/Reverse") > 0.5f) {
      // Step 7: brake, or reverse once stopped; no brake force while sliding.
      GetWorld().GetLog().Write("Frenando");
      if (glm::length(RightVelocity()) < activarDerrape) Empujar(-aceleracion / 3);
      MostrarFreno();
      if (TurboActivado) DesactivarTurbo();
    }
    // Step 8: turbo trigger.
    if ((input.Button("Turbo") || input.Button("Turbo P2")) && !TurboActivado &&
        tiempoTurbo >= kTurboDisparo) {
      ActivarTurbo();
    }
    // Step 9: steering; the second control set's write wins.
    if (rb && std::abs(input.Axis("Horizontal")) > kZonaMuerta)
      rb->SetAngularVelocity(input.Axis("Horizontal") * giro);
    if (rb && std::abs(input.Axis("Horizontal P2")) > kZonaMuerta)
      rb->SetAngularVelocity(input.DirectAxis("Horizontal P2") * giro);
  }

  // Step 10: drift start.
  if (glm::length(RightVelocity()) > activarDerrape && !derrapando) IniciarDerrape();

  if (derrapando) {
    // Step 11: drift timers; the drift marks shorten as the drift goes on.
    contadorDerrapando += dt;
    if (trail && !desactivandoTurbo && trail->time >= 0) trail->time -= dt;
    if (contadorDerrapando > 0.5f) {
      if (humo) humo->Stop();
      if (pderrape) pderrape->Stop();
    }
    if (derrapando2) {
      contadorDerrapando2 += dt;
      if (contadorDerrapando2 > 1.0f) Veredicto();  // Step 12.
    }
    // Step 13: drift end.
    if (contadorDerrapando > 2.0f) {
      contadorDerrapando = 0;
      derrapando = false;
    }
  }

  // Step 14: grip. The forward part stays whole; the sideways part is cut every step.
  if (rb) {
    const Vec2 lateral = RightVelocity();
    const float factor = glm::length(lateral) > maxVelDrift ? driftFactor2 : driftFactor1;
    rb->SetVelocity(ForwardVelocity() + lateral * factor);
  }
}

void Car2DController::IniciarDerrape() {
  if (sounds.size() > 1) sounds[1]->volume = 0.1f;
  TocarSonido(1);
  colisionDerrapando = false;
  derrapando = true;
  derrapando2 = true;
  contadorDerrapando = 0;
  contadorDerrapando2 = 0;
  if (!TurboActivado) {
    MaterialEstela(0);
    if (trail) trail->time = kVidaEstelaDerrape;
    if (humo) humo->Play();
    if (pderrape) pderrape->Play();
  }
  velocidadInicioDerrape = velocidad;
}

void Car2DController::Veredicto() {
  derrapando2 = false;
  if (!derrapar) return;
  MostrarMensaje* banner = Banner();
  if (colisionDerrapando) {
    if (banner) banner->Mostrar("DRIFT FAIL!", 1, false);
    TocarSonido(12);
  } else {
    if (banner) banner->Mostrar("DRIFT! ", 1, false);
    TocarSonido(11);
    puntosDrift += std::max(2 * velocidadInicioDerrape, 1.0f);
  }
  if (sprite) sprite->color = kWhite;
}

void Car2DController::ActivarTurbo() {
  if (TurboActivado || !CarreraIniciada() || tiempoTurbo < kTurboDisparo) return;
  TurboActivado = true;
  Llama(true);
  VelocidadMaximaGuardada = VelocidadMaxima;
  AceleracionGuardada = aceleracion;
  VelocidadMaxima = kVelocidadTurbo;
  aceleracion = kAceleracionTurbo;
  if (trail) trail->time = kVidaEstelaTurbo;
  MaterialEstela((estadoJuego ? estadoJuego->cocheSeleccionado : 0) + 1);
  desactivandoTurbo = true;
}

void Car2DController::DesactivarTurbo() {
  if (!TurboActivado) return;
  TurboActivado = false;
  Llama(false);
  tiempoTurbo = kTurboMinimo;
  VelocidadMaxima = VelocidadMaximaGuardada;
  aceleracion = AceleracionGuardada;
}

void Car2DController::Izquierda() {
  if (rb) rb->SetAngularVelocity(-giro);
}

void Car2DController::Derecha() {
  if (rb) rb->SetAngularVelocity(giro);
}

void Car2DController::Salto() {
  contadorSalto = 0;
  saltando = true;
}

void Car2DController::CambiaLayer(std::string_view pLayer) {
  const std::string capa(pLayer);
  Object& car = GetObject();
  if (sprite) sprite->layer = capa;
  if (Object* hijo = car.Child(0)) {
    if (auto* p = hijo->Get<Particles>()) p->layer = capa;
  }
  for (std::size_t i = 1; i <= 3; ++i) {
    if (Object* hijo = car.Child(i)) {
      if (auto* s = hijo->Get<Sprite>()) s->layer = capa;
    }
  }
  if (llama_) {
    if (Object* hijo = llama_->Child(0)) {
      if (auto* s = hijo->Get<Sprite>()) s->layer = capa;
    }
  }
  if (trail) trail->layer = capa;
  if (!car.SetLayer(pLayer)) {
    avisos_.Report(*this, kType, kCapaDesconocida,
                   "no collision layer named \"" + capa + "\"; the car keeps its layer");
  }
}

void Car2DController::ApagarEstelaTurbo(float dt) {
  if (!desactivandoTurbo) return;
  if (!trail) {
    desactivandoTurbo = false;
    return;
  }
  trail->time -= dt;
  if (trail->time <= 0) {
    desactivandoTurbo = false;
    trail->time = 0;
    MaterialEstela(0);
  }
}

void Car2DController::Sonido() {
  // A top speed of 0 (a car not set up yet) leaves the pitch alone rather than dividing by 0.
  if (!EsSonido() || sounds.empty() || VelocidadMaxima <= 0) return;
  sounds[0]->pitch = velocidad / VelocidadMaxima;
}

void Car2DController::AnimarSalto(float dt) {
  if (!saltando) return;
  contadorSalto += dt;
  Transform& t = sprite ? sprite->GetTransform() : GetTransform();
  const Vec3 paso(2 * dt, 2 * dt, 2 * dt);
  if (contadorSalto < 0.15f) {
    t.SetLocalScale(t.LocalScale() + paso);
    if (sombra) sombra->distancia += 2 * dt;
  }
  if (contadorSalto > 0.15f && contadorSalto < 0.3f) {
    t.SetLocalScale(t.LocalScale() - paso);
    if (sombra) sombra->distancia -= 2 * dt;
  }
  if (contadorSalto > 0.3f) {
    t.SetLocalScale(Vec3(1, 1, 1));
    contadorSalto = 0;
    saltando = false;
    if (sombra) sombra->distancia = 0.05f;
  }
}

}  // namespace derrape
