#include "engine/render/DebugShapes.h"

#include "engine/core/Fields.h"

namespace derrape {

void DebugShapes::Describe(TypeBuilder<DebugShapes>& b) {
  b.Priority(kPriority).Field("visible", &DebugShapes::visible);
}

void DebugShapes::Frame(float /*dt*/) { Clear(); }

void DebugShapes::Circle(Vec2 center, float radius, Color color) {
  circles_.push_back(DebugCircle{center, radius, color});
}

void DebugShapes::Line(Vec2 from, Vec2 to, Color color) {
  lines_.push_back(DebugLine{from, to, color});
}

void DebugShapes::Clear() {
  // Keeps the capacity: a guide redrawn every frame allocates only on its first frames.
  circles_.clear();
  lines_.clear();
}

}  // namespace derrape
