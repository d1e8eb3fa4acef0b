#pragma once
// Turns its UI image counter-clockwise at `velocidad` degrees per second (a waiting sign).
#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class UiImage;

class RotarUIImage : public Component {
 public:
  float velocidad = 10;     // Degrees per second.
  UiImage* rect = nullptr;  // The image on this object.
  float angulo = 0;         // Degrees turned so far.

  void Started() override;
  void Frame(float dt) override;

  static void Describe(TypeBuilder<RotarUIImage>& b);

 private:
  OnceReport avisos_;
};

}  // namespace derrape
