#include "game/twoplayer/ColisionPelota.h"

#include "engine/audio/Sound.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace derrape {

namespace {
enum Aviso : unsigned { kSinSonido };
}  // namespace

void ColisionPelota::Describe(TypeBuilder<ColisionPelota>& b) {
  b.ReadOnly("sound", &ColisionPelota::sound);
}

void ColisionPelota::Started() {
  sound = GetObject().Get<Sound>();
  if (!sound) {
    avisos_.Report(*this, "ColisionPelota", kSinSonido,
                   "no Sound on the ball; its knocks are silent");
  }
}

void ColisionPelota::CollisionEnter(const Collision& /*collision*/) {
  if (sound) sound->Play();
}

}  // namespace derrape
