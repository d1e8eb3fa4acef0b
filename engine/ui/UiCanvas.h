#pragma once
// The root of a screen-space UI: its elements are laid out on a canvas of the reference size,
// scaled to the window, and drawn after every camera.
#include "engine/core/Component.h"

namespace derrape {

template <class T>
class TypeBuilder;

class UiCanvas : public Component {
 public:
  Vec2 referenceSize{1280, 720};  // Canvas pixels the layout was made for.
  int order = 0;                  // Canvases draw in increasing order.
  // Window pixels per canvas pixel when above 0 (a scaler of the game sets it); 0: the
  // reference canvas is fitted to the window.
  float scaleFactor = 0;

  // Window pixels per canvas pixel: `scaleFactor` when set, else so that the whole reference
  // canvas fits the window.
  float CanvasScale(float screenW, float screenH) const;
  // The canvas in canvas pixels for that window: the reference size, grown on the axis where
  // the window is relatively longer, so anchors reach the window's edges.
  Vec2 CanvasSize(float screenW, float screenH) const;

  static void Describe(TypeBuilder<UiCanvas>& b);
};

class UiElement;

// The element's box in window pixels (origin top left, y down) on a window of `screen`
// pixels, laid out on the canvas above it (or a default one).
void ElementScreenBox(const UiElement& e, Vec2 screen, Vec2& topLeft, Vec2& size);

}  // namespace derrape
