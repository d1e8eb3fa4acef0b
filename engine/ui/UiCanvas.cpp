/*
 * Fits a canvas of the reference size into the window.
 */
#include "engine/ui/UiCanvas.h"

#include <algorithm>

#include "engine/core/FieldChecks.h"

namespace derrape {

float UiCanvas::CanvasScale(float screenW, float screenH) const {
  // Written as a negation so that NaN is caught too.
  if (!(referenceSize.x > 0 && referenceSize.y > 0)) return 1.0f;
  // The smaller ratio wins: 1920x720 over 1280x720 gives min(1.5, 1) = 1, and CanvasSize then
  // returns 1920x720.
  return std::max(0.0f, std::min(screenW / referenceSize.x, screenH / referenceSize.y));
}

Vec2 UiCanvas::CanvasSize(float screenW, float screenH) const {
  const float scale = CanvasScale(screenW, screenH);
  if (!(scale > 0)) return referenceSize;
  return Vec2(screenW, screenH) / scale;
}

void UiCanvas::Describe(TypeBuilder<UiCanvas>& b) {
  CheckedField(b, "referenceSize", &UiCanvas::referenceSize, EachAbove(0.0f));
  b.Field("order", &UiCanvas::order);
}

}  // namespace derrape
