#pragma once
// The start that the texts of the message scene and of the restart screen share: their own
// text element, then the game state object; without one the text switches itself off.
#include "engine/core/Component.h"

namespace derrape {

class EstadoJuego;
class OnceReport;
class UiText;

// Fills `texto`, `go` and `estado`. With no "EstadoJuego" object it reports that once, disables
// `who` and answers false.
bool StartResultText(Component& who, const char* type, OnceReport& avisos, UiText*& texto,
                     Object*& go, EstadoJuego*& estado);

// Starts the music when sound is on, stops it otherwise, and hides the mouse cursor.
void StartMessageScene(Component& who, EstadoJuego& estado);

}  // namespace derrape
