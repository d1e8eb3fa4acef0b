/*
 * Parses the options and runs the game in a window or headless, falling back to the headless demo
 * when no window can be had.
 */
#include <cstdio>

#include "apps/derrape/GameApp.h"
#include "apps/derrape/Options.h"
#include "apps/derrape/window/WindowApp.h"

int main(int argc, char** argv) {
  derrape::Options options;
  if (auto code = derrape::ParseOptions(argc, argv, options)) return *code;
  if (!options.headless) {
    if (derrape::DisplayAvailable()) {
      // A value is the finished run's exit code; no value leads to the fallback.
      if (auto code = derrape::RunWindow(options)) return *code;
      std::fprintf(stderr, "derrape: no window could be opened; running the headless demo\n");
    } else {
      std::fprintf(stderr,
                   "derrape: no display found (DISPLAY and WAYLAND_DISPLAY are unset); running "
                   "the headless demo\n");
    }
    options.headless = true;
    options.demo = true;
  }
  return derrape::RunHeadless(options);
}
