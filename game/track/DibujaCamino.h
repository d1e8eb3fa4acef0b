#pragma once
// The guide of a racing line: keeps the list of the waypoints on its object and below it, and
// while the guide overlay is on (F3 toggles it) draws a white circle of each waypoint's reach
// radius through a DebugShapes list on its own object.
#include <vector>

#include "engine/core/Component.h"

namespace derrape {

template <class T>
class TypeBuilder;
class DebugShapes;
class WayPoint;

class DibujaCamino : public Component {
 public:
  static constexpr const char* kTecla = "F3";

  bool dibuja = true;

  void Started() override;
  void Frame(float dt) override;

  bool Overlay() const { return overlay_; }
  const std::vector<WayPoint*>& Path() const { return path; }

  static void Describe(TypeBuilder<DibujaCamino>& b);

 private:
  // Refills `path` in hierarchy order, reusing its storage.
  void Recoger();

  std::vector<WayPoint*> path;
  DebugShapes* formas_ = nullptr;
  bool overlay_ = false;
};

}  // namespace derrape
