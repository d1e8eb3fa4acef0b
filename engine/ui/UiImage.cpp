#include "engine/ui/UiImage.h"

namespace derrape {

void UiImage::Describe(TypeBuilder<UiImage>& b) {
  DescribeElement(b);
  b.Field("picture", &UiImage::picture).Field("color", &UiImage::color);
  CheckedField(b, "fillAmount", &UiImage::fillAmount, Between(0.0f, 1.0f));
  b.Field("rotation", &UiImage::rotation);
}

}  // namespace derrape
