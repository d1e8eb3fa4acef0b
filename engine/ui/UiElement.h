#pragma once
// What every box on a UI canvas shares: where it hangs and whether it is shown. Canvas pixels,
// origin at the canvas' lower left corner, y up. Anchors are relative to the whole canvas.
#include <string>

#include "engine/core/FieldChecks.h"
#include "engine/core/Rect.h"

namespace derrape {

class UiElement : public Component {
 public:
  Vec2 position{0, 0};      // Of the pivot, from the anchor point, in canvas pixels.
  Vec2 anchor{0.5f, 0.5f};  // Point of the canvas the element hangs from, 0..1.
  Vec2 pivot{0.5f, 0.5f};   // Point of the element placed there, 0..1 of its size.
  Vec2 size{100, 100};      // Canvas pixels.
  bool visible = true;      // Shown or not.

  // The element's box on a canvas of `canvasSize` pixels.
  Rect CanvasRect(Vec2 canvasSize) const {
    const Vec2 at = anchor * canvasSize + position;
    return Rect{at - pivot * size, size};
  }

 protected:
  // Registers the shared fields, first, for a concrete element type.
  template <class T>
  static void DescribeElement(TypeBuilder<T>& b) {
    b.Field("position", static_cast<Vec2 T::*>(&UiElement::position))
        .Field("anchor", static_cast<Vec2 T::*>(&UiElement::anchor))
        .Field("pivot", static_cast<Vec2 T::*>(&UiElement::pivot));
    CheckedField(b, "size", static_cast<Vec2 T::*>(&UiElement::size), EachAtLeast(0.0f));
    b.Field("visible", static_cast<bool T::*>(&UiElement::visible));
  }
};

}  // namespace derrape
