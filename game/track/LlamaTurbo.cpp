/*
 * Accumulates time in hundredths of a second and colours a sprite by whether the whole part is odd
 * or even.
 */
#include "game/track/LlamaTurbo.h"

#include <cstdint>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace derrape {

namespace {
constexpr const char* kType = "LlamaTurbo";
enum Aviso : unsigned { kSinSprite };
}  // namespace

void LlamaTurbo::Describe(TypeBuilder<LlamaTurbo>& b) {
  b.Field("spr", &LlamaTurbo::spr).Field("segundos", &LlamaTurbo::segundos);
}

void LlamaTurbo::Started() {
  spr = GetObject().GetInParent<Sprite>();
  if (!spr) avisos_.Report(*this, kType, kSinSprite, "no Sprite on the flame or above it");
  segundos = 0;
}

void LlamaTurbo::Frame(float dt) {
  segundos += dt * 100;
  if (!spr) return;
  const auto n = static_cast<std::int64_t>(segundos);
  // With frames of 0.016 s the count runs 1.6, 3.2, 4.8, so n is 1, 3, 4: red, red, white.
  spr->color = (n % 2 != 0) ? kRojo : kBlanco;
}

}  // namespace derrape
