#include "engine/render/Sprite.h"

#include "engine/core/FieldChecks.h"

namespace derrape {

Vec2 Sprite::DrawSize() const {
  const Vec2 own = picture ? picture->WorldSize() : Vec2(0, 0);
  return Vec2(size.x > 0 ? size.x : own.x, size.y > 0 ? size.y : own.y);
}

void Sprite::Describe(TypeBuilder<Sprite>& b) {
  b.Field("picture", &Sprite::picture)
      .Field("color", &Sprite::color)
      .Field("layer", &Sprite::layer)
      .Field("order", &Sprite::order)
      .Field("visible", &Sprite::visible)
      .Field("flipX", &Sprite::flipX)
      .Field("flipY", &Sprite::flipY);
  // A negative size would be a hidden flip; flipX and flipY say that openly.
  CheckedField(b, "size", &Sprite::size, EachAtLeast(0.0f));
  CheckedField(b, "tile", &Sprite::tile, EachAtLeast(0.0f));
  CheckedField(b, "tileOffset", &Sprite::tileOffset, EachAtLeast(0.0f));
}

}  // namespace derrape
