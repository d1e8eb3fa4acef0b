/*
 * Maps option values 0 to 2 to icons and advances them in a ring.
 */
#include "game/camera/OptionButton.h"

#include "engine/ui/UiImage.h"

namespace derrape {

void ShowOptionIcon(UiImage* image, int valor, const OptionIcons& iconos) {
  if (image && valor >= 0 && valor <= 2) image->picture = iconos[static_cast<std::size_t>(valor)];
}

bool CycleOption(int& valor, UiImage* image, const OptionIcons& iconos) {
  // Tested before the modulo, which would otherwise turn 5 into 0.
  if (valor < 0 || valor > 2) return false;
  valor = (valor + 1) % 3;
  ShowOptionIcon(image, valor, iconos);
  return true;
}

}  // namespace derrape
