#include "game/menu/RotarUIImage.h"

#include "engine/core/Fields.h"
#include "engine/ui/UiImage.h"

namespace derrape {

namespace {
constexpr const char* kType = "RotarUIImage";
enum Aviso : unsigned { kSinImagen };
}  // namespace

void RotarUIImage::Describe(TypeBuilder<RotarUIImage>& b) {
  b.Field("velocidad", &RotarUIImage::velocidad)
      .Field("rect", &RotarUIImage::rect)
      .Field("angulo", &RotarUIImage::angulo);
}

void RotarUIImage::Started() {
  rect = GetObject().Get<UiImage>();
  if (!rect) avisos_.Report(*this, kType, kSinImagen, "no UiImage on the object; nothing turns");
}

void RotarUIImage::Frame(float dt) {
  angulo += velocidad * dt;
  if (rect) rect->rotation = angulo;
}

}  // namespace derrape
