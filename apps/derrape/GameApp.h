#pragma once
// Builds the world the game runs in and runs it, headless or in a window.
#include <memory>
#include <string>

#include "apps/derrape/Options.h"

namespace derrape {

class World;

// The scene the game opens with when no --scene is given.
inline constexpr const char* kFirstScene = "Sandbox";

// A world with every component type registered, the store, the input and the content ready.
// Problems that do not stop the game (a damaged store moved aside...) go to the world's log.
// Throws std::runtime_error for what does stop it (a bad input script...).
std::unique_ptr<World> MakeWorld(const Options& options);

// Runs the loop with no window and no sound device; writes the report, the recording and the
// screenshots asked for (drawn off-screen). With --demo, runs the demo instead.
int RunHeadless(const Options& options);

// Writes the report and the recording the options ask for; the exit code of the run.
int FinishRun(World& world, const Options& options);

}  // namespace derrape
