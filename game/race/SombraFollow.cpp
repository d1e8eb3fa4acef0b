/*
 * Copies the target's place and turn to the shadow each frame, after Started has set its colour
 * and offset.
 */
#include "game/race/SombraFollow.h"

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace derrape {

namespace {
constexpr const char* kType = "SombraFollow";
enum Aviso : unsigned { kSinSprite, kSinObjetivo };
}  // namespace

void SombraFollow::Describe(TypeBuilder<SombraFollow>& b) {
  b.Field("target", &SombraFollow::target)
      .Field("distancia", &SombraFollow::distancia)
      .Field("sprite", &SombraFollow::sprite);
}

void SombraFollow::Started() {
  sprite = GetObject().GetInParent<Sprite>();
  if (sprite) {
    sprite->color = Color{0, 0, 0, 0.65f};
  } else {
    avisos_.Report(*this, kType, kSinSprite, "no Sprite on the shadow or above it");
  }
  // Replaces any value the field was given before the start.
  distancia = 0.03f;
}

void SombraFollow::Frame(float) {
  // Tested each frame, since the car can be destroyed while the shadow lives on.
  if (!target || target->Destroyed()) {
    avisos_.Report(*this, kType, kSinObjetivo, "target is not set; the shadow stays put");
    return;
  }
  const Transform& coche = target->GetTransform();
  const Vec3 p = coche.Position();
  Transform& t = GetTransform();
  // The offset follows the world's axes, not the car's turn: with 0.03, a car at (2, 5) puts the
  // shadow at (2.03, 4.97).
  t.SetPosition(Vec3(p.x + distancia, p.y - distancia, p.z));
  t.SetRotation(coche.Rotation());
}

}  // namespace derrape
