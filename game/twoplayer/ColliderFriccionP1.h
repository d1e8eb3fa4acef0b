#pragma once
// Off-track ground of a two-player track: either player's car that enters it slides with drag
// 4.5 until it leaves, when it gets drag 1.5 back, whatever the game state's drag. A drift under
// way is left alone.
#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class Body;

class ColliderFriccionP1 : public Component {
 public:
  static constexpr float kDragZona = 4.5f;
  static constexpr float kDragFuera = 1.5f;

  Body* rb = nullptr;  // The body that last entered or left.

  void TriggerEnter(Object& other) override;
  void TriggerLeave(Object& other) override;

  static void Describe(TypeBuilder<ColliderFriccionP1>& b);

 private:
  void Arrastre(Object& other, float drag);

  OnceReport avisos_;
};

}  // namespace derrape
