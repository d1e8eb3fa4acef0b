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
  if (!target || target->Destroyed()) {
    avisos_.Report(*this, kType, kSinObjetivo, "target is not set; the shadow stays put");
    return;
  }
  const Transform& coche = target->GetTransform();
  Transform& t = GetTransform();
  if (ColocarBajoElCoche(coche, t)) return;
  const Vec3 p = coche.Position();
  t.SetPosition(Vec3(p.x + distancia, p.y - distancia, p.z));
  t.SetRotation(coche.Rotation());
}

// The shadow hangs from its car, and a car at the top of the scene is only moved, turned and
// scaled: in the car's frame the shadow's offset is turned back and divided by the car's
// scale, which spares inverting the car's whole matrix every frame. The shadow is only drawn,
// so the last bits this may differ by are never seen by the race. The turn is the car's taken
// back through the car, as SetRotation under it works it out.
bool SombraFollow::ColocarBajoElCoche(const Transform& coche, Transform& t) const {
  if (GetObject().Parent() != target || target->Parent()) return false;
  const Vec3 escala = coche.LocalScale();
  if (escala.x == 0 || escala.y == 0 || escala.z == 0) return false;
  const Quat inversa = coche.InverseRotation();
  t.SetLocalPosition((inversa * Vec3(distancia, -distancia, 0)) / escala);
  t.SetLocalRotation(inversa * coche.Rotation());
  return true;
}

}  // namespace derrape
