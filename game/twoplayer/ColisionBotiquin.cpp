/*
 * Lets the first touch use up the kit, then heals, announces and replaces it through the car's own
 * methods.
 */
#include "game/twoplayer/ColisionBotiquin.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/twoplayer/CocheDuelo.h"
#include "game/twoplayer/JugadoresDos.h"

namespace derrape {

namespace {
constexpr const char* kType = "ColisionBotiquin";
enum Aviso : unsigned { kSinCoche1, kSinCoche2 };
}  // namespace

void ColisionBotiquin::TriggerEnter(Object& other) {
  if (tomado_) return;
  // Set before anything else, so a second touch cannot heal again or place another kit before this
  // one is gone.
  tomado_ = true;
  const int jugador = JugadorDe(other);
  if (auto* coche =
          dynamic_cast<CocheDuelo*>(CorredorJugador(*this, kType, other, avisos_, kSinCoche1))) {
    coche->Recupera();
    coche->Mensaje(jugador == 1 ? "HEALTH RECOVERY P1!" : "HEALTH RECOVERY P2!");
    coche->NuevoBotiquin();
  }
  GetWorld().Destroy(GetObject());
}

}  // namespace derrape
