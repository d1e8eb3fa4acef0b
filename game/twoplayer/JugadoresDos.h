#pragma once
// How the parts of a two-player track know the two cars: by the tag of the object that touched
// them, "Player1" or "Player2", each driven by its own controller.
#include <string_view>

#include "game/OnceReport.h"

namespace derrape {

class Component;
class Corredor;
class Object;

inline constexpr std::string_view kTagJugador1 = "Player1";
inline constexpr std::string_view kTagJugador2 = "Player2";

// 1 or 2 for an object tagged as one of the two players, 0 for anything else.
int JugadorDe(const Object& o);

// The racer of a car tagged "Player1" or "Player2"; null for any other tag. A player's car
// with no racer on it is reported once per player under `aviso` and `aviso` + 1 of `avisos`.
Corredor* CorredorJugador(const Component& parte, const char* tipo, Object& other,
                          OnceReport& avisos, unsigned aviso);

}  // namespace derrape
