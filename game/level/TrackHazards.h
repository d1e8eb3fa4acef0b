#pragma once
// The things on and beside a track that are not the track itself, as scene-object descriptions:
// oil patches that splash and slow, cones that raise dust, the clapping spectators who watch
// the player's car, and the surface component every friction zone carries.
#include "engine/core/Fields.h"
#include "game/level/TrackLayout.h"

namespace derrape {

// The "Objetos" group: "AceiteN", "ConoN" and "EspectadorN" in the layout's order.
Json TrackHazards(const TrackLayout& layout);

// The component of a friction zone ("Circuito/Zonas/FriccionN").
Json FrictionSurface();

}  // namespace derrape
