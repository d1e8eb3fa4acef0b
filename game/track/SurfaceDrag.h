#pragma once
// What the surface triggers share: the drag every car drives with, and the body of the object
// that entered or left a trigger.
#include <initializer_list>
#include <string_view>

namespace derrape {

class Body;
class Component;
class Object;
class OnceReport;
class Particles;

// The linear drag a car has on plain tarmac (the game state's default `drag`).
inline constexpr float kDragNormal = 1.5f;

// The rigid body of an object that touched a trigger: its own, or the one of the compound body
// its collider belongs to; null when it has none.
Body* CuerpoDe(const Object& o);

// Whether the tag is exactly one of `tags`.
bool TagEntre(std::string_view tag, std::initializer_list<std::string_view> tags);

// What an oil patch and a cone share. At start: the first effect on the trigger's object or
// below, stopped and kept from playing on its own start (reported once when there is none).
Particles* EfectoParado(const Component& c, std::string_view type, std::string_view efecto,
                        OnceReport& avisos);
// A body entered: the effect plays whatever drove on; a car that `frena` gets drag `friccion`
// (a car with no body is reported once).
void PisarEntrar(const Component& c, std::string_view type, Particles* efecto, Object& other,
                 bool frena, float friccion, OnceReport& avisos);
// A body left: a car that `frena` drives on with the normal drag.
void PisarSalir(Object& other, bool frena);

}  // namespace derrape
