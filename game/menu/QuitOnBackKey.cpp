/*
 * Polls both key names every frame, so either one asks the application to quit.
 */
#include "game/menu/QuitOnBackKey.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace derrape {

void QuitOnBackKey::Frame(float) {
  const Input& in = GetWorld().GetInput();
  if (in.KeyDown("Escape") || in.KeyDown("AcBack")) GetWorld().App().Quit();
}

}  // namespace derrape
