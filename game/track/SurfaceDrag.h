#pragma once
// What the surface triggers share: the drag every car drives with, and the body of the object
// that entered or left a trigger.
#include <initializer_list>
#include <string_view>

namespace derrape {

class Body;
class Object;

// The linear drag a car has on plain tarmac (the game state's default `drag`).
inline constexpr float kDragNormal = 1.5f;

// The rigid body of an object that touched a trigger: its own, or the one of the compound body
// its collider belongs to; null when it has none.
Body* CuerpoDe(const Object& o);

// Whether the tag is exactly one of `tags`.
bool TagEntre(std::string_view tag, std::initializer_list<std::string_view> tags);

}  // namespace derrape
