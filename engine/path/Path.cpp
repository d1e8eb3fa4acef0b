/*
 * Finds a path's nodes among its object's children by name, turns them into points and draws them
 * as guides. Nodes are looked up afresh on each call, so moved, added or removed children show at
 * once. Started must run before Frame can draw, since it finds or adds the shape list.
 */
#include "engine/path/Path.h"

#include <cstddef>

#include "engine/core/FieldChecks.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/path/CurveSampling.h"
#include "engine/render/DebugShapes.h"

namespace derrape {

namespace {
constexpr Color kGuideWay{1.0f, 0.85f, 0.2f, 1.0f};
constexpr Color kGuideNode{1.0f, 0.5f, 0.1f, 1.0f};
constexpr float kNodeRadius = 0.25f;
}  // namespace

void Path::Describe(TypeBuilder<Path>& b) {
  b.Field("curve", &Path::curve);
  CheckedField(b, "samplesPerSegment", &Path::samplesPerSegment, AtLeast(1));
  b.Field("loop", &Path::loop).Field("returns", &Path::returns).Field("guides", &Path::guides);
}

Object* Path::Node(int index) const {
  if (index < 0) return nullptr;
  return GetObject().ChildNamed(std::string(kNodePrefix) + std::to_string(index));
}

std::vector<Object*> Path::Nodes() const {
  std::vector<Object*> out;
  // The count so far is the next index to ask for: with point0, point1 and point3 the search stops
  // at point2 and gives two nodes.
  for (Object* n = Node(0); n; n = Node(static_cast<int>(out.size()))) out.push_back(n);
  return out;
}

std::vector<Vec3> Path::NodePositions() const {
  std::vector<Vec3> out;
  for (const Object* n : Nodes()) out.push_back(n->GetTransform().Position());
  return out;
}

std::vector<Vec3> Path::CurvePoints(int perSegment) const {
  const std::vector<Vec3> nodes = NodePositions();
  return SampleCurve(nodes, perSegment, loop);
}

void Path::AddNodeSettings(const PathNodeSettings& settings) { settings_.push_back(settings); }

const PathNodeSettings* Path::NodeSettings(int node) const {
  for (const PathNodeSettings& s : settings_) {
    if (s.node == node) return &s;
  }
  return nullptr;
}

void Path::Started() {
  // A DebugShapes already on the object is shared; a second one is not added.
  formas_ = GetObject().Get<DebugShapes>();
  if (!formas_) formas_ = &GetObject().Add<DebugShapes>();
}

// The guides are made again each frame only while shown: a race with them off does no work here.
void Path::Frame(float /*dt*/) {
  // The toggle comes before the early return, so the key works while the overlay is off.
  if (GetWorld().GetInput().KeyDown(kGuideKey)) overlay_ = !overlay_;
  if (!overlay_ || !guides || !formas_) return;
  const std::vector<Vec3> nodes = NodePositions();
  for (const Vec3& n : nodes) formas_->Circle(Vec2(n), kNodeRadius, kGuideNode);
  const std::vector<Vec3> way = curve ? SampleCurve(nodes, samplesPerSegment, loop) : nodes;
  for (std::size_t i = 1; i < way.size(); ++i)
    formas_->Line(Vec2(way[i - 1]), Vec2(way[i]), kGuideWay);
  // SampleCurve closes its own loops, so this is for straight ways. Two nodes need no closing
  // line: it would retrace the first.
  if (!curve && loop && way.size() > 2) formas_->Line(Vec2(way.back()), Vec2(way[0]), kGuideWay);
}

}  // namespace derrape
