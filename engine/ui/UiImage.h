#pragma once
// A picture on a UI canvas.
#include "engine/core/Assets.h"
#include "engine/ui/UiElement.h"

namespace derrape {

class UiImage : public UiElement {
 public:
  const Picture* picture = nullptr;  // None: a plain box of `color`.
  Color color;                       // Multiplies the picture's colours.
  float fillAmount = 1.0f;           // 0..1 of the width drawn, from the left (bars, gauges).
  float rotation = 0;                // Degrees about the box's centre, counter-clockwise.

  static void Describe(TypeBuilder<UiImage>& b);
};

}  // namespace derrape
