/*
 * Turns the world position of another object into a dot's place each frame, using the element and
 * image that Started looked up once.
 */
#include "game/hud/PosicionMinimapa.h"

#include "engine/core/Fields.h"
#include "engine/ui/UiImage.h"

namespace derrape {

void PosicionMinimapa::Describe(TypeBuilder<PosicionMinimapa>& b) {
  b.Field("referencia", &PosicionMinimapa::referencia)
      .Field("despx", &PosicionMinimapa::despx)
      .Field("despy", &PosicionMinimapa::despy);
}

void PosicionMinimapa::Started() {
  elemento_ = GetObject().Get<UiElement>();
  imagen_ = GetObject().Get<UiImage>();
}

void PosicionMinimapa::Frame(float) {
  if (!referencia) {
    if (imagen_) imagen_->color = Color{0, 0, 0, 0};
    return;
  }
  const Vec3 mundo = referencia->GetTransform().Position();
  // With despx 10 and mundo.x 3 the dot lands at 10 + 300 / 20 = 25.
  const Vec2 punto(despx + mundo.x * 100 / 20, despy + mundo.y * 100 / 20);
  if (elemento_) {
    elemento_->position = punto;
  } else {
    GetTransform().SetLocalPosition(Vec3(punto, 0));
  }
}

}  // namespace derrape
