#pragma once
// The people who walk beside the road and across it at their crossings, as scene-object
// descriptions: for each walk of the layout a path "CaminoN" (its nodes "point0".., the waits
// as NodeBehaviour settings) and a figure "PeatonN" made from the template "Peaton" standing
// on its first node. Where a walk crosses the tarmac the road is marked with white stripes
// ("PasoN"), so that a driver sees where people cross.
#include "engine/core/Fields.h"
#include "game/level/TrackGeometry.h"
#include "game/level/TrackLayout.h"

namespace derrape {

// The "Peatones" group under "Circuito" (the builder leaves it out of a layout with no walks).
Json TrackPedestrians(const TrackLayout& layout, const TrackGeometry& geometry);

}  // namespace derrape
