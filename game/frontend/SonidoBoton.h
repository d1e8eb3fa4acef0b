#pragma once
// An option button of a menu or pause screen: on each click of the Button on this object it
// runs `accion`:
//   "Sonido"        plays this object's own sound source if the sound option is on;
//   "CambiaSonido"  toggles the sound option and starts or stops the music to match;
//   "Fullscreen"    switches between full-screen and windowed mode.
// After a toggle the option icons on the object (CambiaSonido, CambiaFull) show the new state.
#include <string>

#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class EstadoJuego;
class Sound;

class SonidoBoton : public Component {
 public:
  EstadoJuego* estadoJuego = nullptr;  // Found when it starts.
  Sound* audio = nullptr;              // The first sound source on this object.
  std::string accion;                  // One of the names above; the loader refuses others.

  // Finds the game state and the sound and listens to the Button on this object.
  void Started() override;

  void Sonido();
  void CambiaSonido();
  void Fullscreen();

  static void Describe(TypeBuilder<SonidoBoton>& b);

 private:
  void Pulsar();
  OnceReport avisos_;
};

}  // namespace derrape
