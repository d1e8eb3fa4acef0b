#pragma once
// The run report: what a headless run did and the whole state of the objects asked for.
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace derrape {

class World;
class Object;

// Pose, active flag and every registered field of every component of one object.
Json ObjectReport(const Object& object);

// Frames run, game time, the scenes loaded in order, the scene at the end, the store's keys,
// the log lines and, for each watched name or path, its ObjectReport (or "found": false).
Json RunReport(World& world, const std::vector<std::string>& watch);

// Finds by path or name, inactive objects included (a report should show a hidden object).
Object* FindForReport(World& world, const std::string& nameOrPath);

}  // namespace derrape
