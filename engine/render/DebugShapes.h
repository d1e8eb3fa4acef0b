#pragma once
// Guides drawn over the scene while building or debugging it: world-space circles and lines in
// one colour each. The list empties itself at the start of every frame (it runs first), so
// whoever draws guides adds them again each frame in its Frame or LateFrame; the renderer draws
// what is there when the frame is drawn.
#include <vector>

#include "engine/core/Component.h"

namespace derrape {

template <class T>
class TypeBuilder;

struct DebugCircle {
  Vec2 center{0, 0};  // World units.
  float radius = 0;
  Color color;
};

struct DebugLine {
  Vec2 from{0, 0};  // World units.
  Vec2 to{0, 0};
  Color color;
};

class DebugShapes : public Component {
 public:
  // Ahead of every ordinary component, so the shapes added this frame survive until drawing.
  static constexpr int kPriority = -1000000;

  bool visible = true;  // Drawn or not.

  void Frame(float dt) override;

  void Circle(Vec2 center, float radius, Color color = kWhite);
  void Line(Vec2 from, Vec2 to, Color color = kWhite);
  void Clear();

  const std::vector<DebugCircle>& Circles() const { return circles_; }
  const std::vector<DebugLine>& Lines() const { return lines_; }

  static void Describe(TypeBuilder<DebugShapes>& b);

 private:
  std::vector<DebugCircle> circles_;
  std::vector<DebugLine> lines_;
};

}  // namespace derrape
