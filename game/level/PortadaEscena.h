#pragma once
// The title scene "Portada": its file in content/scenes/ is laid out for a wide screen; on an
// upright (phone) screen its canvas becomes the upright one of the front end (960 x 1280,
// scaled by scaleCanvas) and the title's pieces take their upright places, so the title and
// its line read as well on a phone as on a monitor.
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace derrape {

class World;

// The title's document `doc` (as read from its file) turned upright: the canvas "Interfaz"
// gets the upright reference size and a scaleCanvas (left out, and listed in `missing`, when
// the type is not registered), its pieces their upright places and sizes.
void PortadaVertical(Json& doc, const ComponentRegistry& registry,
                     std::vector<std::string>& missing);

// Registers "Portada" as built from its file, upright on an upright screen. The file must be
// registered already (the content folder scanned).
void RegisterPortadaScene(World& world);

}  // namespace derrape
