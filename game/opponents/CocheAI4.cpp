#include "game/opponents/CocheAI4.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "game/hud/MostrarMensaje.h"
#include "game/race/ContadorVueltas.h"
#include "game/race/PausaCuerpo.h"
#include "game/race/SombraFollow.h"
#include "game/state/EstadoJuego.h"
#include "game/track/WayPoint.h"

namespace derrape {

namespace {

constexpr const char* kType = "CocheAI4";
// Keys that tell this component's reports apart. Banner also uses its key to skip a search that
// has already failed, and kSinFade is handed to fin_.
enum Aviso : unsigned {
  kSinEstado,
  kSinCuerpo,
  kSinCamino,
  kCaminoVacio,
  kSinSombra,
  kSinSprite,
  kSinBanner,
  kSinFade,
  kCapaDesconocida,
};

constexpr float kCentesimas = 100;       // The cool-down counts in hundredths of a second.
constexpr float kInmunidad = 150;        // Hundredths of a second immune after a hit.
constexpr float kGrados = 57.29578f;     // Degrees per radian.
constexpr float kGiroPorSegundo = 10;    // Share of the turn towards the target per second.
constexpr float kFuerzaPorSegundo = 60;  // The force is `velocidad` at 60 frames a second.
constexpr float kMitadSalto = 0.15f;
constexpr float kFinSalto = 0.3f;
constexpr float kSombraTrasSalto = 0.05f;

// Normalised linear interpolation, along the shorter way round.
Quat Nlerp(const Quat& a, Quat b, float t) {
  // A quaternion and its negative are the same rotation; a negative dot product means the blend
  // would take the long way, so one end is flipped.
  if (glm::dot(a, b) < 0) b = -b;
  return glm::normalize(a * (1 - t) + b * t);
}

// Null for first place and for anything beyond fifth; PerderCarrera then falls back on the state's
// own message.
const char* TextoPuesto(int posicion) {
  switch (posicion) {
    case 2:
      return "2nd position";
    case 3:
      return "3rd position";
    case 4:
      return "4th position";
    case 5:
      return "5th position";
    default:
      return nullptr;
  }
}

}  // namespace

CocheAI4::CocheAI4() : fin_(kType, kSinFade) {}

void CocheAI4::Describe(TypeBuilder<CocheAI4>& b) {
  b.ReadOnly("humo", &CocheAI4::humo)
      .ReadOnly("path", &CocheAI4::path)
      .Field("Camino", &CocheAI4::Camino)
      .Field("velocidad", &CocheAI4::velocidad)
      .Field("maxVelocidad", &CocheAI4::maxVelocidad)
      .ReadOnly("maxVelocidadOriginal", &CocheAI4::maxVelocidadOriginal)
      .ReadOnly("CurrentPathObj", &CocheAI4::CurrentPathObj)
      .ReadOnly("CurrentPathObjAux", &CocheAI4::CurrentPathObjAux)
      .ReadOnly("rb", &CocheAI4::rb)
      .ReadOnly("ContadorWP", &CocheAI4::ContadorWP)
      .Field("TotalVueltas", &CocheAI4::TotalVueltas)
      .ReadOnly("vueltas", &CocheAI4::vueltas)
      .ReadOnly("saltando", &CocheAI4::saltando)
      .ReadOnly("contadorSalto", &CocheAI4::contadorSalto)
      .ReadOnly("sombra", &CocheAI4::sombra)
      .ReadOnly("sprite", &CocheAI4::sprite)
      .ReadOnly("estadoJuego", &CocheAI4::estadoJuego)
      .ReadOnly("savedVelocity", &CocheAI4::savedVelocity)
      .ReadOnly("savedAngularVelocity", &CocheAI4::savedAngularVelocity)
      .ReadOnly("destruido", &CocheAI4::destruido)
      .ReadOnly("destruidoSonido", &CocheAI4::destruidoSonido)
      .Field("vida", &CocheAI4::vida)
      .ReadOnly("puedechocar", &CocheAI4::puedechocar)
      .ReadOnly("tiempochocar", &CocheAI4::tiempochocar);
}

void CocheAI4::Started() {
  Object& car = GetObject();
  rb = car.Get<Body>();
  if (!rb) avisos_.Report(*this, kType, kSinCuerpo, "no Body on the car; it cannot move");
  sombra = car.GetInChildren<SombraFollow>();
  if (!sombra) avisos_.Report(*this, kType, kSinSombra, "no SombraFollow on the car or below it");
  sprite = car.Get<Sprite>();
  if (!sprite) avisos_.Report(*this, kType, kSinSprite, "no Sprite on the car");
  GetPath();
  if (Object* o = GetWorld().Find("EstadoJuego")) estadoJuego = o->Get<EstadoJuego>();
  if (!estadoJuego) {
    avisos_.Report(*this, kType, kSinEstado,
                   "no object \"EstadoJuego\" with an EstadoJuego; the race counts as started "
                   "and never paused, and a finish writes no result");
  }
  // Frena and QuitaFreno work from this value, so the limit must have its scene value before this
  // point.
  maxVelocidadOriginal = maxVelocidad;
  humo = car.GetInChildren<Particles>();
  if (humo) humo->Stop();
}

// The order of `path` is the driving order, and both cursors are indices into it. Clearing first
// means a missing Camino leaves an empty path, which GetSteerAndMove takes as nothing to follow.
void CocheAI4::GetPath() {
  path.clear();
  if (!Camino) {
    avisos_.Report(*this, kType, kSinCamino, "Camino is not set; the car does not steer");
    return;
  }
  path = Camino->GetAllInChildren<WayPoint>(true);
  if (path.empty()) {
    avisos_.Report(*this, kType, kCaminoVacio,
                   "no WayPoint under \"" + Camino->Path() + "\"; the car does not steer");
  }
}

bool CocheAI4::Detenido() const {
  return estadoJuego && (estadoJuego->pause || !estadoJuego->carreraIniciada);
}

// The early return also holds the damage cool-down and the jump, so neither runs on during a pause
// or the countdown.
void CocheAI4::Frame(float dt) {
  if (Detenido()) return;
  if (vida <= 0) {
    vida = 0;
    // Repeated every frame after the wreck, because Frena or QuitaFreno may have raised the limit
    // since the last one.
    maxVelocidad = 0;
    if (!destruido) {
      destruido = true;
      if (MostrarMensaje* banner = Banner()) banner->Mostrar("CAR DESTROYED!", 1.0f, false);
    }
  }
  if (!puedechocar) {
    // A frame of 0.25 s adds 25, so immunity ends on the sixth such frame, at 150, which is 1.5 s
    // after the hit.
    tiempochocar += dt * kCentesimas;
    if (tiempochocar >= kInmunidad) {
      puedechocar = true;
      tiempochocar = 0;
    }
  }
  // A wrecked car keeps turning towards its target; with a limit of 0 it is no longer pushed.
  GetSteerAndMove(dt);
  AnimarSalto(dt);
}

namespace {

// Whether the target at `objetivo` (`d` from the car) lies within `distancia` of the car, as
// the length of its place in the car's own frame says. A car at the top of the scene and
// unscaled is only moved and turned, so that length is the world distance but for rounding,
// a few millionths of the sizes involved: away from the edge the world distance decides, and
// only near it is the point taken into the car's frame (a 4x4 inverse every frame otherwise).
bool Alcanzado(const Transform& t, Vec3 objetivo, Vec3 d, float distancia) {
  if (!t.Owner().Parent() && t.LocalScale() == Vec3(1, 1, 1)) {
    const float margen = 1e-3f * (1 + glm::length(objetivo) + glm::length(t.Position()));
    const float lejos = glm::length(d);
    if (lejos > distancia + margen) return false;
    if (lejos < distancia - margen) return true;
  }
  return glm::length(t.InverseTransformPoint(objetivo)) <= distancia;
}

}  // namespace

void CocheAI4::GetSteerAndMove(float dt) {
  if (path.empty()) return;
  if (static_cast<std::size_t>(CurrentPathObj) >= path.size()) CurrentPathObj = 0;
  const WayPoint* target = path[static_cast<std::size_t>(CurrentPathObj)];
  Transform& t = GetTransform();
  const Vec3 objetivo = target->GetTransform().Position();
  const Vec3 d = objetivo - t.Position();
  const bool alcanzado = Alcanzado(t, objetivo, d, target->distancia);
  // The nose is the car's local +y, hence the quarter turn.
  const float angle = std::atan2(d.y, d.x) * kGrados - 90;
  t.SetRotation(Nlerp(t.Rotation(), RotationZ(angle), std::min(dt * kGiroPorSegundo, 1.0f)));
  if (rb && glm::length(rb->Velocity()) < maxVelocidad) {
    const Vec3 forward = t.Up();
    rb->AddForce(Vec2(forward.x, forward.y) * (velocidad * dt * kFuerzaPorSegundo));
  } else if (!rb) {
    avisos_.Report(*this, kType, kSinCuerpo, "no Body on the car; it cannot move");
  }
  if (alcanzado) {
    CurrentPathObj += 1;
    if (static_cast<std::size_t>(CurrentPathObj) >= path.size()) CurrentPathObj = 0;
  }
}

// The scale grows by 2 per second for 0.15 s, from 1 to about 1.3, then shrinks at the same rate
// until 0.3 s. The shadow's distance moves by the same steps, which makes the car seem to rise and
// land.
void CocheAI4::AnimarSalto(float dt) {
  if (!saltando) return;
  contadorSalto += dt;
  Transform& t = GetTransform();
  const Vec3 paso(2 * dt, 2 * dt, 2 * dt);
  // At exactly 0.15 or 0.3 s the frame changes nothing.
  if (contadorSalto < kMitadSalto) {
    t.SetLocalScale(t.LocalScale() + paso);
    if (sombra) sombra->distancia += 2 * dt;
  }
  if (contadorSalto > kMitadSalto && contadorSalto < kFinSalto) {
    t.SetLocalScale(t.LocalScale() - paso);
    if (sombra) sombra->distancia -= 2 * dt;
  }
  if (contadorSalto > kFinSalto) {
    // Set outright because uneven frames, or a jump restarted midway by Salto, do not add and
    // subtract equal amounts.
    t.SetLocalScale(Vec3(1, 1, 1));
    contadorSalto = 0;
    saltando = false;
    if (sombra) sombra->distancia = kSombraTrasSalto;
  }
}

// Only a call that completes a lap gets past PasarWaypoint. Testing for equality means that laps
// beyond TotalVueltas do not report the finish again.
void CocheAI4::SiguienteWaypoint(int wp) {
  if (!PasarWaypoint(wp, CurrentPathObjAux, ContadorWP, path.size())) return;
  vueltas += 1;
  if (vueltas == TotalVueltas) PerderCarrera();
}

void CocheAI4::PerderCarrera() {
  // A later finisher, while the first end's fade-out runs, changes nothing.
  if (!fin_.Abierta(*this, avisos_)) return;
  ResultadoCarrera r{"EVENT FAILED", "", 0, std::nullopt, ""};
  if (estadoJuego) {
    const char* puesto = TextoPuesto(estadoJuego->posicion);
    r.mensaje2 = puesto ? puesto : estadoJuego->mensaje2;
  }
  fin_.Terminar(*this, avisos_, estadoJuego, r);
}

float CocheAI4::Velocidad() const { return rb ? glm::length(rb->Velocity()) : 0.0f; }

// The collision layer and the drawing layers are set separately: an unknown collision layer is
// only reported, and the sprites and particles still take the name.
void CocheAI4::CambiaLayer(std::string_view pLayer) {
  const std::string capa(pLayer);
  Object& car = GetObject();
  if (!car.SetLayer(pLayer)) {
    avisos_.Report(*this, kType, kCapaDesconocida,
                   "no collision layer named \"" + capa + "\"; the car keeps its layer");
  }
  if (sprite) sprite->layer = capa;
  // Only the direct children: a sprite first, else a particle effect.
  for (const auto& hijo : car.Children()) {
    if (auto* s = hijo->Get<Sprite>()) {
      s->layer = capa;
    } else if (auto* p = hijo->Get<Particles>()) {
      p->layer = capa;
    }
  }
}

void CocheAI4::Salto() {
  contadorSalto = 0;
  saltando = true;
}

// Taken from the original limit, not the current one, so repeated braking does not add up: with an
// original of 8, `freno` 50 gives 4 however often it is called.
void CocheAI4::Frena(int freno) {
  maxVelocidad = maxVelocidadOriginal * static_cast<float>(freno) / 100.0f;
}

void CocheAI4::QuitaFreno() { maxVelocidad = maxVelocidadOriginal; }

// A hit during immunity is dropped and does not extend it. Health may fall below 0 here; the next
// running Frame sets it back to 0 and handles the wreck.
void CocheAI4::Colisionado(float quitar) {
  if (!puedechocar) return;
  puedechocar = false;
  tiempochocar = 0;
  vida -= quitar;
}

void CocheAI4::Message(std::string_view name) {
  if (name == "OnPauseGame") {
    OnPauseGame();
  } else if (name == "OnResumeGame") {
    OnResumeGame();
  }
}

// Both pause handlers must use the same two saved fields, which carry the motion across the pause.
void CocheAI4::OnPauseGame() { CongelarCuerpo(rb, savedVelocity, savedAngularVelocity); }

void CocheAI4::OnResumeGame() { LiberarCuerpo(rb, savedVelocity, savedAngularVelocity); }

// Looked up on first use and then kept; once a failure has been reported, later calls return null
// without searching again.
MostrarMensaje* CocheAI4::Banner() {
  if (!banner_ && !avisos_.Reported(kSinBanner)) {
    if (Camera* camara = MainCamera(GetWorld()))
      banner_ = camara->GetObject().Get<MostrarMensaje>();
    if (!banner_) {
      avisos_.Report(*this, kType, kSinBanner,
                     "no MostrarMensaje on the main camera; \"CAR DESTROYED!\" is not shown");
    }
  }
  return banner_;
}

}  // namespace derrape
