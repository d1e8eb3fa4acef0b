#pragma once
// Builds the world the game runs in and runs it, headless or in a window.
#include <memory>
#include <string>

#include "apps/derrape/Options.h"
#include "engine/render/DrawingLayers.h"

namespace derrape {

class World;

// The scene the game opens with when no --scene is given.
inline constexpr const char* kFirstScene = "Portada";
// The game's drawing order, in the content folder.
inline constexpr const char* kDrawingLayersFile = "drawing_layers.json";

// A world with every component type registered, the store, the input and the content ready.
// Problems that do not stop the game (a damaged store moved aside...) go to the world's log.
// Throws std::runtime_error for what does stop it (a bad input script...).
std::unique_ptr<World> MakeWorld(const Options& options);

// The game's drawing layers, back to front (drawing_layers.json in the world's content folder),
// for every view that draws the world. A bad or missing file leaves the engine's one layer and
// says what is wrong on stderr and in the world's log.
DrawingLayers GameDrawingLayers(World& world);

// Makes the game state's chosen car `car` (none when negative), before the scene starts.
// Returns "" or what is wrong (no game state, no such car).
std::string ApplyCarChoice(World& world, int car);

// Makes the menu open at screen `screen` when it is entered next (none when negative).
// Returns "" or what is wrong (no game state).
std::string ApplyMenuScreen(World& world, int screen);

// Runs the loop with no window and no sound device; writes the report, the recording and the
// screenshots asked for (drawn off-screen). With --demo, runs the demo instead.
int RunHeadless(const Options& options);

// Writes the report and the recording the options ask for; the exit code of the run.
int FinishRun(World& world, const Options& options);

}  // namespace derrape
