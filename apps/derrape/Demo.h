#pragma once
// The headless demo: a whole race of a real level driven by the autopilot (or the sandbox
// driven by its script), with a few screenshots and a one-line summary of the race. What
// ./scripts/play runs on a machine with no display.
#include <vector>

#include "apps/derrape/Options.h"
#include "engine/input/InputScript.h"

namespace derrape {

// The level the demo races when the command line names no scene: the track with the jump, oil,
// cones and spectators. Two laps and the result scene fit in the demo's time.
inline constexpr const char* kDemoScene = "Pista8";
inline constexpr int kDemoFrames = 60 * 66;  // Without --frames: 66 s at 60 frames a second.
// The sandbox is driven by its input file (in the content folder), the levels by the autopilot.
inline constexpr const char* kSandboxScene = "Sandbox";
inline constexpr const char* kDemoInputFile = "demo/sandbox_drive.json";
inline constexpr int kDemoScreenshots = 4;

// The drive used when the content folder has no demo input: round the sandbox's zones.
std::vector<InputEvent> BuiltInDemoDrive();

int RunDemo(const Options& given);

}  // namespace derrape
