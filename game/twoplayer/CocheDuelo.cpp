#include "game/twoplayer/CocheDuelo.h"

#include <string>

#include "engine/audio/Sound.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Particles.h"
#include "game/track/WayPoint.h"
#include "game/twoplayer/AvisosDos.h"

namespace derrape {

namespace {

constexpr int kHumoDano = 9;  // Child index of the damage smoke.
constexpr float kVidaLlena = 100;
constexpr int kParticulasHumo = 100;

}  // namespace

CocheDuelo::CocheDuelo(int jugador, const char* tipo)
    : CocheDuelo(jugador, tipo, ReglasDuelo(jugador)) {}

CocheDuelo::CocheDuelo(int jugador, const char* tipo, const ReglasConduccion& reglas)
    : CocheDosJugadores(jugador, tipo, reglas), azar_(static_cast<unsigned>(jugador)) {}

void CocheDuelo::HumoPorVida(Particles& humo, float v) {
  struct Fila {
    float desde;   // The row holds from this health up to the previous row's.
    float tamano;  // Particle size at emission.
    float ritmo;   // Particles per second.
  };
  constexpr Fila kFilas[] = {{60, 0.1f, 4}, {40, 0.15f, 5}, {20, 0.2f, 6}, {10, 0.25f, 8}};
  if (v >= 80) return;
  Fila fila{0, 0.3f, 10};  // Under 10, negative health included.
  for (const Fila& f : kFilas) {
    if (v >= f.desde) {
      fila = f;
      break;
    }
  }
  humo.startSize = fila.tamano;
  humo.emissionRate = fila.ritmo;
  humo.maxParticles = kParticulasHumo;
  humo.Play();
}

void CocheDuelo::PrepararDuelo() {
  PrepararComun(true, !(batalla || sinEstela_));  // No tyre marks in a battle.
  if (batalla) {
    Object* hijo = GetObject().Child(kHumoDano);
    humo2 = hijo ? hijo->Get<Particles>() : nullptr;
    if (humo2) {
      humo2->Stop();
    } else {
      avisos_.Report(*this, TipoDuelo(), dos::kSinHumoDano,
                     "no damage smoke Particles on child 9; hits show no smoke");
    }
  }
  HaciaAtras = batalla;  // A battle counts its time down.
}

void CocheDuelo::Choque() {
  ConduccionCoche::Choque();
  if (!batalla) return;
  vida -= velocidad;
  if (humo2) HumoPorVida(*humo2, vida);
}

void CocheDuelo::QuitoVida(float pVida) {
  ConduccionCoche::Choque();
  if (batalla) vida -= pVida;
}

void CocheDuelo::Recupera() {
  vida = kVidaLlena;
  if (batalla && humo2) humo2->Stop();
}

void CocheDuelo::NuevoBotiquin() {
  const Template* botiquin = GetWorld().GetResources().FindTemplate("Botiquin");
  if (!botiquin) {
    avisos_.Report(*this, TipoDuelo(), dos::kSinBotiquin,
                   "no template \"Botiquin\"; no new health kit is placed");
    return;
  }
  if (path.empty()) {
    avisos_.Report(*this, TipoDuelo(), dos::kSinSitioBotiquin,
                   "no waypoints in path; no new health kit is placed");
    return;
  }
  std::uniform_int_distribution<std::size_t> sitio(0, path.size() - 1);
  const WayPoint* wp = path[sitio(azar_)];
  GetWorld().Instantiate(*botiquin, wp->GetTransform().Position(), Quat(1, 0, 0, 0));
}

}  // namespace derrape
