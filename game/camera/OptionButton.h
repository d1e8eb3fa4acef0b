#pragma once
// What the two camera option buttons share: the icon for an option value and the cycle
// 0 -> 1 -> 2 -> 0 (any other value stays and shows nothing).
#include <array>

#include "engine/core/Assets.h"

namespace derrape {

class UiImage;

using OptionIcons = std::array<const Picture*, 3>;

// Shows the icon of `valor` 0, 1 or 2 on `image`; any other value leaves the image as it is.
void ShowOptionIcon(UiImage* image, int valor, const OptionIcons& iconos);
// Moves `valor` on in the cycle and shows its icon; false, and nothing changes, outside 0..2.
bool CycleOption(int& valor, UiImage* image, const OptionIcons& iconos);

}  // namespace derrape
