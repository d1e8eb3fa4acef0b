#include <cstdio>

#include "apps/derrape/GameApp.h"
#include "apps/derrape/Options.h"
#include "apps/derrape/window/WindowApp.h"
#include "game/level/PartidosDos.h"

int main(int argc, char** argv) {
  derrape::Options options;
  if (auto code = derrape::ParseOptions(argc, argv, options)) return *code;
  if (options.listTwoPlayer) {
    for (const derrape::PartidoDos& p : derrape::PartidosDosJugadores())
      std::printf("%s\t%s\n", p.escena.c_str(), p.modo.c_str());
    return 0;
  }
  if (!options.headless) {
    if (derrape::DisplayAvailable()) {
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
