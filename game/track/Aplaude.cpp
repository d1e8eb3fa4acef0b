#include "game/track/Aplaude.h"

#include <bit>
#include <cstdint>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace derrape {

namespace {
constexpr const char* kType = "Aplaude";
enum Aviso : unsigned { kSinSprite };

bool MismosBits(const Vec3& a, const Vec3& b) {
  return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
         std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y) &&
         std::bit_cast<std::uint32_t>(a.z) == std::bit_cast<std::uint32_t>(b.z);
}

}  // namespace

void Aplaude::Describe(TypeBuilder<Aplaude>& b) {
  b.Field("spr1", &Aplaude::spr1)
      .Field("spr2", &Aplaude::spr2)
      .Field("Mirar", &Aplaude::Mirar)
      .Field("timer", &Aplaude::timer)
      .Field("delay", &Aplaude::delay)
      .Field("seguirMirada", &Aplaude::seguirMirada);
}

void Aplaude::Started() {
  sprite_ = GetObject().Get<Sprite>();
  if (!sprite_) avisos_.Report(*this, kType, kSinSprite, "no Sprite on the spectator; no clapping");
}

bool Aplaude::Cambiar() {
  if (!sprite_) return false;
  if (sprite_->picture == spr1) {
    sprite_->picture = spr2;
  } else if (sprite_->picture == spr2) {
    sprite_->picture = spr1;
  } else {
    return false;
  }
  timer = delay;
  return true;
}

void Aplaude::Frame(float dt) {
  timer -= dt;
  if (timer <= 0 && Cambiar()) return;
  if (Mirar && seguirMirada) Girar();
}

void Aplaude::Girar() {
  Transform& t = GetTransform();
  const Vec3 d = Mirar->GetTransform().Position() - t.Position();
  // Nothing moved since the last turn (the cars wait for the start): the same turn again would
  // give the same rotation, bit for bit.
  if (girado_ && MismosBits(d, ultimaMirada_) && t.WorldStamp() == sello_) return;
  const Quat giro = RotationZUpTo(Vec2(d.x, d.y));
  // The stands are seldom turned: under a parent that is not, the turn in the parent's frame is
  // the turn itself, bit for bit, so the product is spared. The identity times the turn
  // (cos, +0, +0, sin) only adds zeros to each component: a zero added to a number that is not
  // zero leaves it as it is, and the sums of zeros that start from the +0 of the turn stay +0.
  const Object* padre = GetObject().Parent();
  if (!padre ||
      (IsIdentityRotation(padre->GetTransform().InverseRotation()) && giro.w != 0 && giro.z != 0)) {
    t.SetLocalRotation(giro);
  } else {
    t.SetRotation(giro);
  }
  ultimaMirada_ = d;
  sello_ = t.WorldStamp();
  girado_ = true;
}

}  // namespace derrape
