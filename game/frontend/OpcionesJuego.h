#pragma once
// The two options every menu and pause screen can switch, done the same way wherever the
// button is: the sound (with the music started or stopped to match) and the full screen.
namespace derrape {

class AppState;
class EstadoJuego;

// Toggles the game state's sound option, then starts the music if sound is now on, else
// stops it.
void AlternarSonido(EstadoJuego& estado);
// Switches between full-screen and windowed mode.
void AlternarPantallaCompleta(AppState& app);

}  // namespace derrape
