#include <cstdio>

#include "apps/derrape/GameApp.h"
#include "apps/derrape/Options.h"

int main(int argc, char** argv) {
  derrape::Options options;
  if (auto code = derrape::ParseOptions(argc, argv, options)) return *code;
  if (!options.headless) {
    // The window arrives with the renderer; until then the game runs its loop headless.
    std::fprintf(stderr, "derrape: no window yet in this build; running headless\n");
  }
  return derrape::RunHeadless(options);
}
