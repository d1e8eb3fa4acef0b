#pragma once
// The game in a window: events to the input, World::RunFrame on the real frame time, the
// drawing, screenshots if asked, at the target frame rate.
#include <optional>

#include "apps/derrape/Options.h"

namespace derrape {

// True when a window could be shown here (on Linux: DISPLAY or WAYLAND_DISPLAY is set).
bool DisplayAvailable();

// Runs until the window closes or the game quits. Nothing when no window could be opened (the
// reason is printed), so the caller can fall back to running headless.
std::optional<int> RunWindow(const Options& options);

}  // namespace derrape
