#pragma once
// Scales a canvas laid out for a 960 x 1280 (phone, upright) screen to the screen it runs on:
// the canvas' scale factor becomes min(w / 960, h / 1280), so the whole layout fits and, on a
// screen of that shape, fills it. On a 960 x 1280 screen the canvas is left as it is.
#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;

class scaleCanvas : public Component {
 public:
  // The first scaleCanvas made, until it goes.
  static scaleCanvas* instance;
  static constexpr float DEPEND_W = 960;
  static constexpr float DEPEND_H = 1280;
  float scaleRatio = 1;  // The scale last applied.

  // Scales the canvas before anything starts.
  void Created() override;
  void Destroyed() override;
  void ResizeCanvas();

  static void Describe(TypeBuilder<scaleCanvas>& b);

 private:
  OnceReport avisos_;
};

}  // namespace derrape
