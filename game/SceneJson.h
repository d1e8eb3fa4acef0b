#pragma once
// Small pieces of the scene documents the game writes in code (the level scenes, their HUD and
// pause menu): vectors and colours as scene files spell them, and components added only when
// their type is known.
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace derrape {

// Canvas pixels above the centre where hidden HUD pieces (the pause menu, the banner) wait: off
// the top of the screen even when it is held upright, up to six times as tall as it is wide
// (the canvas then grows to 1280 x 6 pixels high).
inline constexpr float kOcultoArriba = 4000;

inline Json Point(Vec2 p) { return Json::array({p.x, p.y}); }
inline Json Rgba(Color c) { return Json::array({c.r, c.g, c.b, c.a}); }

// Appends the component description `desc` to `components`, or, when its type is not
// registered, leaves it out and notes the type in `missing`.
void AddIf(Json& components, const ComponentRegistry& registry, Json desc,
           std::vector<std::string>& missing);

}  // namespace derrape
