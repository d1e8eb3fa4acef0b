#include "game/track/ColisionDura.h"

#include "engine/core/Object.h"
#include "engine/render/Particles.h"
#include "game/race/Corredor.h"

namespace derrape {

namespace {

constexpr const char* kType = "ColisionDura";
enum Aviso : unsigned { kJugadorSinCoche, kEnemigoSinIA };

constexpr float kVelocidadDano = 4;  // The player's car must be faster to do harm.
constexpr float kDanoPorPunto = 5;   // Health taken per point of the car's damage.
constexpr int kParticulasHumo = 100;

struct FilaHumo {
  float tamano;  // Initial particle size.
  float ritmo;   // Particles per second.
};

}  // namespace

void ColisionDura::Humo(Particles& humo, float vida) {
  // Tested in this order, with strict comparisons: a health of exactly 40 or 60 changes nothing.
  FilaHumo fila{};
  if (!humo.IsPlaying() && vida < 80) {
    fila = {0.05f, 1};
  } else if (vida > 40 && vida < 60) {
    fila = {0.075f, 2};
  } else if (vida > 20 && vida < 40) {
    fila = {0.1f, 4};
  } else if (vida > 10 && vida < 20) {
    fila = {0.15f, 8};
  } else if (vida < 10) {
    fila = {0.2f, 10};
  } else {
    return;
  }
  humo.startSize = fila.tamano;
  humo.emissionRate = fila.ritmo;
  humo.maxParticles = kParticulasHumo;
  humo.Play();
}

void ColisionDura::CollisionEnter(const Collision& collision) {
  // AI cars touching walls or each other are not handled.
  if (!collision.other || collision.other->Tag() != "Player") return;
  Corredor* coche = collision.other->Get<Corredor>();
  if (!coche) {
    avisos_.Report(
        *this, kType, kJugadorSinCoche,
        "\"" + collision.other->Path() + "\" is tagged Player but has no Car2DController");
    return;
  }
  coche->Choque();
  if (coche->Derrapando()) coche->ChoqueDerrapando();
  if (GetObject().Tag() != "Enemigo" || !coche->Embiste() || !(coche->Velocidad() > kVelocidadDano))
    return;
  Corredor* ia = GetObject().Get<Corredor>();
  if (!ia) {
    avisos_.Report(*this, kType, kEnemigoSinIA, "tagged Enemigo but has no CocheAI4");
    return;
  }
  ia->Colisionado(coche->Dano() * kDanoPorPunto);
  // Also when the car was immune and kept its health.
  if (Particles* humo = ia->HumoDano()) Humo(*humo, ia->Vida());
}

}  // namespace derrape
