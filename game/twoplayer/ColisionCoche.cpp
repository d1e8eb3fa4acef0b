/*
 * Deals damage from the striking side: the component sits on one car and lowers the other's
 * health. With one on each car, a single crash can cost both players.
 */
#include "game/twoplayer/ColisionCoche.h"

#include "engine/core/Object.h"
#include "game/twoplayer/CocheDuelo.h"
#include "game/twoplayer/JugadoresDos.h"

namespace derrape {

namespace {
constexpr const char* kType = "ColisionCoche";
enum Aviso : unsigned { kSinCoche1, kSinCoche2, kSinPropio };
}  // namespace

void ColisionCoche::CollisionEnter(const Collision& collision) {
  if (!collision.other || JugadorDe(*collision.other) == 0) return;
  auto* otro = dynamic_cast<CocheDuelo*>(
      CorredorJugador(*this, kType, *collision.other, avisos_, kSinCoche1));
  if (!otro) return;
  const auto* propio = GetObject().Get<CocheDuelo>();
  if (!propio) {
    avisos_.Report(*this, kType, kSinPropio,
                   "no Car2DControllerP1 or Car2DControllerP2 on its own car; it deals no hits");
    return;
  }
  // The speed is this car's, read at contact; QuitoVida ignores it outside a battle.
  otro->QuitoVida(propio->Velocidad());
}

}  // namespace derrape
