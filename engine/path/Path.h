#pragma once
// A path for walkers: its nodes are the direct children named "point0", "point1", ... (the first
// gap in the numbers ends the list). It may be a curve through the nodes, sampled at a number of
// points per segment, may loop (after the last point comes the first) or return (back and
// forth), and keeps the settings registered for its nodes. While the guide overlay is on (F3
// toggles it) it draws its way and its nodes through a DebugShapes list on its own object.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/path/PathNodeSettings.h"

namespace derrape {

template <class T>
class TypeBuilder;
class DebugShapes;

class Path : public Component {
 public:
  static constexpr const char* kNodePrefix = "point";
  static constexpr const char* kGuideKey = "F3";

  bool curve = false;         // A smooth curve through the nodes instead of straight lines.
  int samplesPerSegment = 8;  // Points of the curve per segment between two nodes, at least 1.
  bool loop = false;
  bool returns = false;
  bool guides = true;  // Drawn while the overlay is on.

  void Started() override;
  void Frame(float dt) override;

  bool IsCurve() const { return curve; }
  int SamplesPerSegment() const { return samplesPerSegment; }
  bool Loops() const { return loop; }
  bool Returns() const { return returns; }

  // The node objects in index order.
  std::vector<Object*> Nodes() const;
  // The node object named "point" + index, or null.
  Object* Node(int index) const;
  // The world positions of the nodes, in order.
  std::vector<Vec3> NodePositions() const;
  // The points of the curve through the nodes' world positions (see SampleCurve), closed when
  // the path loops.
  std::vector<Vec3> CurvePoints(int perSegment) const;

  // Settings register once each; the first registered for a node index are the ones found.
  void AddNodeSettings(const PathNodeSettings& settings);
  const PathNodeSettings* NodeSettings(int node) const;
  const std::vector<PathNodeSettings>& AllNodeSettings() const { return settings_; }

  bool Overlay() const { return overlay_; }

  static void Describe(TypeBuilder<Path>& b);

 private:
  std::vector<PathNodeSettings> settings_;
  DebugShapes* formas_ = nullptr;
  bool overlay_ = false;
};

}  // namespace derrape
