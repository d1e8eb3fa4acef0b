#pragma once
// The guide of a racing line: keeps the list of the waypoints on its object and below it, and
// while the guide overlay is on (F3 toggles it) draws a white circle of each waypoint's reach
// radius through a DebugShapes list on its own object.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace derrape {

class Object;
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

  // Listed once here for the two-player tracks' guide too.
  template <class T>
  static void Describe(TypeBuilder<T>& b) {
    b.Field("dibuja", &DibujaCamino::dibuja).ReadOnly("path", &DibujaCamino::path);
  }

 protected:
  // Whether a waypoint belongs to the line this guide draws.
  virtual bool Recoge(const WayPoint& /*wp*/) const { return true; }

 private:
  // Refills `path` in hierarchy order, reusing its storage.
  void Recoger();
  void Juntar(const Object& o);

  std::vector<WayPoint*> path;
  DebugShapes* formas_ = nullptr;
  bool overlay_ = false;
};

}  // namespace derrape
