#include "game/car/ConduccionCoche.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/audio/Sound.h"
#include "engine/core/App.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/render/Trail.h"
#include "engine/ui/UiImage.h"
#include "game/car/Car2DControllerAvisos.h"
#include "game/car/ZonasTactiles.h"
#include "game/hud/MostrarMensaje.h"
#include "game/race/SombraFollow.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

namespace {

using namespace car2d;

constexpr Color kRojo{1, 0, 0, 1};
constexpr Color kGris{0.5f, 0.5f, 0.5f, 1};
// Steering input of this size or less, to either side, is ignored and the body keeps its current
// spin.
constexpr float kZonaMuerta = 0.25f;
constexpr float kAlturaBarra = 20;
constexpr float kVidaEstelaDerrape = 0.65f;
constexpr float kVidaEstelaTurbo = 0.5f;
constexpr int kSonidoChoque = 7;

}  // namespace

void ConduccionCoche::Enlazar(Component& dueno, const char* tipo, MandosCoche mandos,
                              ReglasConduccion reglas) {
  dueno_ = &dueno;
  tipo_ = tipo;
  mandos_ = mandos;
  nombres_ = {};
  reglas_ = std::move(reglas);
}

const ConduccionCoche::NombresMandos& ConduccionCoche::Nombres(const Input& input) {
  if (nombres_.de != &input) {
    nombres_ = {&input,
                input.Keep(mandos_.acelerar),
                input.Keep(mandos_.frenar),
                input.Keep(mandos_.frenar2),
                input.Keep(mandos_.turbo),
                input.Keep(mandos_.turbo2),
                input.Keep(mandos_.horizontal),
                input.Keep(mandos_.horizontal2)};
  }
  return nombres_;
}

MandosCoche ConduccionCoche::MandosJugador(int jugador) {
  // The second set of names repeats the first: a player never reads the other's keys.
  if (jugador == 2) {
    return {"Accelerate P2", "Brake/Reverse P2", "Brake/Reverse P2", "Turbo P2",
            "Turbo P2",      "Horizontal P2",    "Horizontal P2"};
  }
  // Any number other than 2 gets these names, so a single-player car needs no number of its own.
  return {"Accelerate", "Brake/Reverse", "Brake/Reverse", "Turbo",
          "Turbo",      "Horizontal",    "Horizontal"};
}

// Returns 0 without a game state. ActivarTurbo adds 1 to the result to pick the turbo trail's
// material.
int ConduccionCoche::CocheElegido() const {
  if (!estadoJuego) return 0;
  switch (reglas_.jugador) {
    case 1:
      return estadoJuego->cocheSeleccionadoMulti1P;
    case 2:
      return estadoJuego->cocheSeleccionadoMulti2P;
    default:
      return estadoJuego->cocheSeleccionado;
  }
}

void ConduccionCoche::Dirigir(float eje) {
  if (!rb || std::abs(eje) <= kZonaMuerta) return;
  // The forward speed in the car's own frame: negative while rolling backwards.
  const float f = glm::dot(rb->Velocity(), Up());
  // Steering is mirrored in reverse, as in a real car: with giro 100, an input of 0.5 gives 50
  // rolling forwards and -50 rolling backwards. Standing still counts as forwards.
  rb->SetAngularVelocity(f >= 0 ? eje * giro : -(eje * giro));
}

Object& ConduccionCoche::Coche() const { return dueno_->GetObject(); }

World& ConduccionCoche::Mundo() const { return dueno_->GetWorld(); }

bool ConduccionCoche::Pausa() const { return estadoJuego && estadoJuego->pause; }

bool ConduccionCoche::CarreraIniciada() const {
  // Without a game state the race counts as started, and Pausa() as false, so the car can still be
  // driven in a scene that has none.
  return !estadoJuego || estadoJuego->carreraIniciada;
}

bool ConduccionCoche::EsSonido() const { return estadoJuego && estadoJuego->EsSonido(); }

// Dropping z leaves a unit vector only while the car turns within the plane, and the projections
// below depend on that length being 1.
Vec2 ConduccionCoche::Up() const {
  const Vec3 up = dueno_->GetTransform().Up();
  return Vec2(up.x, up.y);
}

Vec2 ConduccionCoche::ForwardVelocity() const {
  if (!rb) return Vec2(0, 0);
  const Vec2 up = Up();
  return up * glm::dot(rb->Velocity(), up);
}

// Together with ForwardVelocity this splits the motion in two. For a car pointing along +y with
// velocity (3, 4), the forward part is (0, 4) and the sideways part (3, 0).
Vec2 ConduccionCoche::RightVelocity() const {
  if (!rb) return Vec2(0, 0);
  const Vec3 right3 = dueno_->GetTransform().Right();
  const Vec2 right(right3.x, right3.y);
  return right * glm::dot(rb->Velocity(), right);
}

void ConduccionCoche::Empujar(float fuerza) {
  if (rb) rb->AddForce(Up() * fuerza);
}

void ConduccionCoche::MostrarFreno() {
  if (sprFreno) sprFreno->visible = true;
}

void ConduccionCoche::ColorBarra(bool lista) {
  if (barraTurbo) barraTurbo->color = lista ? kRojo : kGris;
}

void ConduccionCoche::TocarSonido(int n) {
  if (!EsSonido() || n < 0 || static_cast<std::size_t>(n) >= sounds.size()) return;
  Sound* s = sounds[static_cast<std::size_t>(n)];
  // A sound that is still playing is left to finish, so repeated calls do not restart it.
  if (!s->IsPlaying()) s->Play();
}

void ConduccionCoche::Llama(bool visible) {
  if (llama_) llama_->SetActive(visible);
}

// Index 0 is the material of the drift marks, and the turbo uses the chosen car's index plus 1.
// Car 2 therefore needs at least four materials.
void ConduccionCoche::MaterialEstela(int index) {
  if (!trail || !estadoJuego) return;
  const auto& materiales = estadoJuego->materiales;
  if (index < 0 || static_cast<std::size_t>(index) >= materiales.size()) {
    avisos_.Report(*dueno_, tipo_, kMaterialFuera,
                   "EstadoJuego.materiales has " + std::to_string(materiales.size()) +
                       " entries, none at index " + std::to_string(index) +
                       "; the trail keeps its material");
    return;
  }
  trail->material = materiales[static_cast<std::size_t>(index)];
}

void ConduccionCoche::PasoConduccion(float dt) {
  if (Pausa()) return;  // Step 1.
  if (sprFreno) sprFreno->visible = false;
  velocidad = rb ? glm::length(rb->Velocity()) : 0.0f;
  const bool iniciada = CarreraIniciada();
  if (reglas_.quietoHastaSalida && !iniciada) return;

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
    if (reglas_.arena) {
      MandosArena();
    } else {
      MandosCarrera();
    }
  }

  // Step 10: drift start. Nothing from here to the grip moves the car or changes its speed
  // (sounds, particles, the trail, the banner), so the grip cuts this same sideways speed.
  const Vec2 lateral = RightVelocity();
  if (glm::length(lateral) > activarDerrape && !derrapando) IniciarDerrape();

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
      // On iOS the arena cars leave the tyre marks to fade by themselves.
      if (DosJugadores() && trail && !Tactil()) trail->time = 0;
    }
  }

  // Step 14: grip. The forward part stays whole; the sideways part is cut every step.
  if (rb) {
    const float factor = glm::length(lateral) > maxVelDrift ? driftFactor2 : driftFactor1;
    rb->SetVelocity(ForwardVelocity() + lateral * factor);
  }
}

void ConduccionCoche::MandosCarrera() {
  const Input& input = Mundo().GetInput();
  const NombresMandos& n = Nombres(input);
  // Step 5: auto-throttle.
  if (velocidad < VelocidadMaxima && input.Axis(n.frenar) < 0.5f) Empujar(aceleracion);
  const bool acelera =
      input.Axis(n.acelerar) < -0.5f || (DosJugadores() && input.Button(n.acelerar));
  if (acelera && !TurboActivado) {
    // Step 6: accelerate.
    if (!DosJugadores()) Mundo().GetLog().Write(LogLevel::kDebug, "Acelerar");
    Acelerar(derrapando2);
  } else if (input.Button(n.frenar) || input.Button(n.frenar2) || input.Axis(n.frenar) > 0.5f) {
    // Step 7: brake, or reverse once stopped; no brake force while sliding.
    if (!DosJugadores()) Mundo().GetLog().Write(LogLevel::kDebug, "Frenando");
    Frenar(aceleracion / 3);
  }
  // Step 8: turbo trigger.
  if ((input.Button(n.turbo) || input.Button(n.turbo2)) && !TurboActivado &&
      tiempoTurbo >= kTurboDisparo) {
    ActivarTurbo();
  }
  // Step 9: steering; for the single-player car the second control set's write wins.
  if (DosJugadores()) {
    Dirigir(input.Axis(n.horizontal));
  } else if (rb && std::abs(input.Axis(n.horizontal)) > kZonaMuerta) {
    rb->SetAngularVelocity(input.Axis(n.horizontal) * giro);
  }
  if (!DosJugadores() && rb && std::abs(input.Axis(n.horizontal2)) > kZonaMuerta)
    rb->SetAngularVelocity(input.DirectAxis(n.horizontal2) * giro);
}

void ConduccionCoche::Acelerar(bool luzFreno) {
  if (velocidad < VelocidadMaxima) Empujar(aceleracion);
  if (luzFreno) MostrarFreno();
}

void ConduccionCoche::Frenar(float fuerza) {
  // No brake force while sliding.
  if (glm::length(RightVelocity()) < activarDerrape) Empujar(-fuerza);
  MostrarFreno();
  if (TurboActivado) DesactivarTurbo();
}

bool ConduccionCoche::Tactil() const {
  return reglas_.arena && Mundo().GetInput().Platform() == PlatformKind::kIos;
}

void ConduccionCoche::MandosArena() {
  if (Tactil()) {
    MandosTactiles();
    return;
  }
  const Input& input = Mundo().GetInput();
  // No auto-throttle: the car moves only while its player accelerates.
  if ((input.DirectButton(mandos_.acelerar) || input.DirectAxis(mandos_.acelerar) < -0.5f) &&
      !TurboActivado) {
    Acelerar(derrapando2);
  } else if (input.DirectButton(mandos_.frenar) || input.DirectAxis(mandos_.frenar) > 0.5f) {
    Frenar(aceleracion / 1.5f);  // Twice the split-screen car's push.
  }
  if (input.DirectButton(mandos_.turbo) && !TurboActivado && tiempoTurbo >= kTurboDisparo)
    ActivarTurbo();
  Dirigir(input.DirectAxis(mandos_.horizontal));
}

void ConduccionCoche::MandosTactiles() {
  const Input& input = Mundo().GetInput();
  const AppState& app = Mundo().App();
  const int alto = app.ScreenHeight();
  for (const TouchPoint& t : input.Touches()) {
    // Touches come in window pixels from the top; the zones count from the bottom.
    const Vec2 p(t.position.x, static_cast<float>(alto) - t.position.y);
    switch (ZonaTactil(reglas_.jugador, p, app.ScreenWidth(), alto)) {
      case AccionTactil::kIzquierda:
        if (rb) rb->SetAngularVelocity(-giro);
        break;
      case AccionTactil::kDerecha:
        if (rb) rb->SetAngularVelocity(giro);
        break;
      case AccionTactil::kAcelerar:
        Acelerar(derrapando);
        break;
      case AccionTactil::kTurbo:
        if (!TurboActivado && tiempoTurbo >= kTurboDisparo) ActivarTurbo();
        break;
      case AccionTactil::kPausa:
        if (!Pausa() && reglas_.pausaTactil) reglas_.pausaTactil();
        break;
      case AccionTactil::kNada:
        break;
    }
  }
}

void ConduccionCoche::IniciarDerrape() {
  if (sounds.size() > 1) sounds[1]->volume = 0.1f;
  TocarSonido(1);
  colisionDerrapando = false;
  derrapando = true;
  derrapando2 = true;
  contadorDerrapando = 0;
  contadorDerrapando2 = 0;
  // With the turbo on, its trail stays in place and the drift adds neither marks nor smoke.
  if (!TurboActivado) {
    MaterialEstela(0);
    if (trail) trail->time = kVidaEstelaDerrape;
    if (humo) humo->Play();
    if (pderrape) pderrape->Play();
  }
  // Kept for Veredicto, which rewards the speed at the start of the drift and not at its end.
  velocidadInicioDerrape = velocidad;
}

void ConduccionCoche::Veredicto() {
  // Cleared before the challenge test, so each drift is judged at most once and the brake light
  // stops depending on it in other levels too.
  derrapando2 = false;
  if (!derrapar) return;
  MostrarMensaje* banner = Banner();
  if (colisionDerrapando) {
    if (banner) banner->Mostrar("DRIFT FAIL!", 1, false);
    TocarSonido(12);
  } else {
    // Twice the starting speed, but at least 1. A start at 6.25 earns 12.5: the two-player banner
    // shows 12, while the full 12.5 is added to the score.
    const float premio = std::max(2 * velocidadInicioDerrape, 1.0f);
    if (banner) {
      // Rounded to the nearest whole number, a half to the even one.
      banner->Mostrar(
          DosJugadores()
              ? "DRIFT! " + std::to_string(static_cast<long>(std::nearbyint(premio))) + " POINTS"
              : std::string("DRIFT! "),
          1, false);
    }
    TocarSonido(11);
    puntosDrift += premio;
  }
  // Takes off the red that ColisionEnDerrape put on the car, whichever way the verdict went.
  if (sprite) sprite->color = kWhite;
}

void ConduccionCoche::ActivarTurbo() {
  // The arena's callers test the start and a full charge themselves.
  if (TurboActivado ||
      (reglas_.arena ? tiempoTurbo <= 0 : !CarreraIniciada() || tiempoTurbo < kTurboDisparo))
    return;
  TurboActivado = true;
  Llama(true);
  VelocidadMaximaGuardada = VelocidadMaxima;
  AceleracionGuardada = aceleracion;
  VelocidadMaxima = kVelocidadTurbo;
  aceleracion = kAceleracionTurbo;
  if (trail) trail->time = kVidaEstelaTurbo;
  MaterialEstela(CocheElegido() + 1);
  desactivandoTurbo = true;
}

void ConduccionCoche::DesactivarTurbo() {
  if (!TurboActivado) return;
  TurboActivado = false;
  Llama(false);
  // Ending the turbo early, as braking does, gives up whatever charge was left.
  tiempoTurbo = kTurboMinimo;
  VelocidadMaxima = VelocidadMaximaGuardada;
  aceleracion = AceleracionGuardada;
}

// Turns at the full rate, with no dead zone and no mirroring in reverse.
void ConduccionCoche::Izquierda() {
  if (rb) rb->SetAngularVelocity(-giro);
}

void ConduccionCoche::Derecha() {
  if (rb) rb->SetAngularVelocity(giro);
}

void ConduccionCoche::Salto() {
  // A jump during a jump restarts the timer but keeps the current scale; AnimarSalto puts the
  // scale right at the end.
  contadorSalto = 0;
  saltando = true;
}

void ConduccionCoche::CambiaLayer(std::string_view pLayer) {
  const std::string capa(pLayer);
  Object& car = Coche();
  if (sprite) sprite->layer = capa;
  if (Object* hijo = car.Child(0)) {
    if (auto* p = hijo->Get<Particles>()) p->layer = capa;
  }
  // Children 1 to 3 hold the shadow, the brake light and the flame; the flame's own sprite sits
  // one level deeper and is handled after the loop.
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
  // The collision layer changes last and can fail by itself, in which case the drawing layers have
  // already moved.
  if (!car.SetLayer(pLayer)) {
    avisos_.Report(*dueno_, tipo_, kCapaDesconocida,
                   "no collision layer named \"" + capa + "\"; the car keeps its layer");
  }
}

void ConduccionCoche::ApagarEstelaTurbo(float dt) {
  if (!desactivandoTurbo) return;
  if (!trail) {
    // Without a trail the flag still has to be cleared, or it would stay set after the first
    // turbo.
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

void ConduccionCoche::Sonido() {
  // A top speed of 0 (a car not set up yet) leaves the pitch alone rather than dividing by 0.
  if (!EsSonido() || sounds.empty() || VelocidadMaxima <= 0) return;
  // A speed of 15 with a top speed of 20 gives a pitch of 0.75. During the turbo the ratio is
  // taken against the turbo's top speed.
  sounds[0]->pitch = velocidad / VelocidadMaxima;
}

void ConduccionCoche::AnimarSalto(float dt) {
  if (!saltando) return;
  contadorSalto += dt;
  // Without a sprite the whole car object is scaled, children included.
  Transform& t = sprite ? sprite->GetTransform() : dueno_->GetTransform();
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
    // The rise adds about 0.3 to the scale in 0.15 s and the fall takes about as much away. Frame
    // times do not divide evenly, so the exact scale is set here to keep small errors from adding
    // up over several jumps.
    t.SetLocalScale(Vec3(1, 1, 1));
    contadorSalto = 0;
    saltando = false;
    if (sombra) sombra->distancia = 0.05f;
  }
}

void ConduccionCoche::Choque() {
  // Every hit is heard, even while the last crash still plays.
  if (!EsSonido() || sounds.size() <= static_cast<std::size_t>(kSonidoChoque)) return;
  sounds[kSonidoChoque]->Play();
}

void ConduccionCoche::ColisionEnDerrape() {
  // Veredicto reads this to fail the drift, and IniciarDerrape clears it. The red tint appears
  // only in a drift challenge.
  colisionDerrapando = true;
  if (derrapar && sprite) sprite->color = Color{1, 0, 0, 1};
}

MostrarMensaje* ConduccionCoche::Banner() {
  // Looks the banner up on first need and keeps it. After one failed search the report itself
  // blocks further ones, so callers must accept null.
  if (!banner_ && !avisos_.Reported(kSinBanner)) {
    if (Camera* camara = MainCamera(Mundo())) banner_ = camara->GetObject().Get<MostrarMensaje>();
    if (!banner_) {
      avisos_.Report(*dueno_, tipo_, kSinBanner,
                     "no MostrarMensaje on the main camera; race messages are not shown");
    }
  }
  return banner_;
}

}  // namespace derrape
