#pragma once
// Bindings written out as a bindings file (the layout ParseBindings reads), one entry a line, so
// a player can still read and edit the file the controls screen saves.
#include <string>

#include "engine/input/Bindings.h"

namespace derrape {

// Fields at their defaults (empty lists, scale 1, dead zone 0) are left out. Reading the text
// back gives the same bindings.
std::string WriteBindings(const Bindings& bindings);

}  // namespace derrape
