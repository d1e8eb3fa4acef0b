#pragma once
// The pause menu of a level scene's HUD: a panel and seven buttons (resume, restart, exit on
// top; camera distance, camera type, sound, full screen below), each with a UIMover that keeps
// it above the screen until the car's pause slides it in, and a BotonPausa that binds its
// clicks. The buttons take no clicks until the game is paused. A UiSelection lets keys and
// pads move between them.
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace derrape {

// Appends the menu to the HUD canvas' children; call it after the fader's overlay, so that the
// menu draws above the pause layer. The HUD's own camera option buttons ("BotonCamara",
// "BotonCamaraTipo", which the car's botonCamera and botonCameraTipo name) move into the menu
// under the same names, so the camera keys keep cycling them. Components whose types are not
// registered are left out and listed in `missing`.
void AddPauseMenu(Json& hudChildren, const ComponentRegistry& registry,
                  std::vector<std::string>& missing);

}  // namespace derrape
