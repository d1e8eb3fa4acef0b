#pragma once
// Points along a smooth curve through a list of nodes: a centripetal Catmull-Rom spline, which
// passes through every node and neither overshoots into loops nor cusps where nodes bunch up.
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace derrape {

// `perSegment` points per segment between two nodes (fewer than 1 counts as 1): point
// k * perSegment lies on node k, and the last point on the last node. A closed curve has one
// segment more, from the last node back to the first, and ends on the first node again. No
// nodes give no points; one node gives that node.
std::vector<Vec3> SampleCurve(std::span<const Vec3> nodes, int perSegment, bool closed);

}  // namespace derrape
