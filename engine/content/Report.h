#pragma once
// The run report: what a headless run did and the whole state of the objects asked for.
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace derrape {

class World;
class Object;

// Pose (the world rotation as a quaternion, as Euler angles and about z), active flag and
// every registered field of every component of one object.
Json ObjectReport(const Object& object);

// For each watched name or path, its ObjectReport (or "found": false).
Json WatchReport(World& world, const std::vector<std::string>& watch);

// Frames run, game time, the scenes loaded in order, the scene at the end, the store's keys,
// the log with its counts, the application state, the sounds started in order and the
// WatchReport.
Json RunReport(World& world, const std::vector<std::string>& watch);

// One line of a trace: the frame, the game time, the scene and the WatchReport.
Json TraceLine(World& world, const std::vector<std::string>& watch);

// Finds by path or name, inactive objects included (a report should show a hidden object).
Object* FindForReport(World& world, const std::string& nameOrPath);

}  // namespace derrape
