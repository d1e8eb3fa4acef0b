#pragma once
// The football pitch "Futbol": a striped lawn with its markings (touch and goal lines, halfway
// line, centre circle and spot, both boxes, corner arcs) inside four walls, a goal at each end
// with its net, the ball on the centre spot and the two football cars on their kick-off spots,
// player 1 below the ball attacking the top goal. Split screen, HUD and pause as in the
// split-screen race, with the score in place of the places and the time left in the middle.
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace derrape {

class World;

inline constexpr const char* kEscenaFutbol = "Futbol";

// The scene document of the pitch. Components whose types are not registered are left out and
// listed in `missing`.
Json FutbolSceneDocument(const ComponentRegistry& registry, std::vector<std::string>& missing);

// The picture of the lawn and its markings, as SVG text (the name "campo_futbol").
std::string CampoFutbolSvg();

// Registers the pitch's builder and its lawn picture; a scene started directly brings in the
// game state.
void RegisterFutbolScene(World& world);

}  // namespace derrape
