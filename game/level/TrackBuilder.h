#pragma once
// Makes the scene objects of a track from its layout: the "Circuito" group with the grass, the
// tarmac, kerbs, bridge decks, walls as chains, friction zones, ramps, props, the start grid and
// the waypoint group "Circuito/Camino" in racing-line order. The objects are descriptions for
// the scene loader, so they are checked like any scene file.
#include "engine/core/Fields.h"
#include "game/level/TrackGeometry.h"
#include "game/level/TrackLayout.h"

namespace derrape {

inline constexpr const char* kGrupoCircuito = "Circuito";
inline constexpr const char* kGrupoCamino = "Circuito/Camino";
inline constexpr const char* kGrupoParrilla = "Circuito/Parrilla";

// The object description of the "Circuito" group.
Json TrackObject(const TrackLayout& layout, const TrackGeometry& geometry);

// The collision layers a track uses ("layers") and the pair that never collides ("noCollide"):
// what is on a bridge deck and what is on the ground below it.
Json TrackLayers();
Json TrackNoCollide();

// The car's rotation (nose up in its picture) for a direction of travel in degrees.
inline float NoseRotation(float travelDegrees) { return travelDegrees - 90.0f; }

}  // namespace derrape
