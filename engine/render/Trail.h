#pragma once
// A ribbon left behind a moving object (tyre marks, light streaks). Headless it records the
// object's world position each frame and lets points go once older than `time`; the renderer
// draws a strip through them. The points live in a ring of fixed capacity.
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"

namespace derrape {

template <class T>
class TypeBuilder;

struct TrailPoint {
  Vec3 position{0, 0, 0};  // World units.
  float age = 0;           // Seconds since recorded.
};

class Trail : public Component {
 public:
  float time = 1.0f;                  // Seconds a point lasts; the trail's length follows it.
  const Picture* material = nullptr;  // Drawn along the strip.
  Color startColor;                   // At the object.
  Color endColor{1, 1, 1, 0};         // At the oldest point.
  float startWidth = 0.2f;            // World units.
  float endWidth = 0.0f;
  float minDistance = 0.0f;  // A new point only once the object moved this far from the last.
  int maxPoints = 256;       // Capacity of the ring; when full the oldest point gives way.
  std::string layer = "Default";
  int order = 0;
  bool emitting = true;  // Records new points.
  bool visible = true;   // Shown or not.

  // Drops every point (after a teleport, so no strip joins the old place to the new).
  void Clear() { count_ = 0; }
  int PointCount() const { return count_; }
  // The i-th point from the newest (0) to the oldest (PointCount() - 1).
  const TrailPoint& Point(int i) const;

  void Started() override;
  void LateFrame(float dt) override;

  static void Describe(TypeBuilder<Trail>& b);

 private:
  void Prepare();
  int Slot(int i) const;

  std::vector<TrailPoint> ring_;
  int newest_ = 0;  // Slot of the newest point.
  int count_ = 0;
};

}  // namespace derrape
