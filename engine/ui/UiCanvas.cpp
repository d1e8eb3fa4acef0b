#include "engine/ui/UiCanvas.h"

#include <algorithm>

#include "engine/core/FieldChecks.h"
#include "engine/core/Object.h"
#include "engine/ui/UiElement.h"

namespace derrape {

float UiCanvas::CanvasScale(float screenW, float screenH) const {
  if (scaleFactor > 0) return scaleFactor;
  if (!(referenceSize.x > 0 && referenceSize.y > 0)) return 1.0f;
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
  CheckedField(b, "scaleFactor", &UiCanvas::scaleFactor, AtLeast(0.0f));
}

void ElementScreenBox(const UiElement& e, Vec2 screen, Vec2& topLeft, Vec2& size) {
  const UiCanvas fallback;
  const UiCanvas* canvas = e.GetObject().GetInParent<UiCanvas>();
  if (!canvas) canvas = &fallback;
  const float scale = canvas->CanvasScale(screen.x, screen.y);
  const Rect r = e.CanvasRect(canvas->CanvasSize(screen.x, screen.y));
  size = r.size * scale;
  topLeft = Vec2(r.position.x * scale, screen.y - (r.position.y + r.size.y) * scale);
}

}  // namespace derrape
