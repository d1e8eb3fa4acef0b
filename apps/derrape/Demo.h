#pragma once
// The headless demo: the richest scene the game has, driven for a while by a script, with a
// few screenshots and a one-line summary. What ./scripts/play runs on a machine with no display.
#include <vector>

#include "apps/derrape/Options.h"
#include "engine/input/InputScript.h"

namespace derrape {

// The scene and the input file the demo plays when the command line names neither.
inline constexpr const char* kDemoScene = "Sandbox";
inline constexpr const char* kDemoInputFile = "demo/sandbox_drive.json";  // In the content folder.
inline constexpr int kDemoScreenshots = 4;

// The drive used when the content folder has no demo input: round the sandbox's zones.
std::vector<InputEvent> BuiltInDemoDrive();

int RunDemo(const Options& given);

}  // namespace derrape
