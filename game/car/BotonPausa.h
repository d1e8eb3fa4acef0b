#pragma once
// Binds a pause-menu button of a single-player race to what it does: on each click of the
// Button on this object it runs `accion`:
//   "Resume", "Reset", "Exit"  the car's resume, restart and exit;
//   "Camara"                   the CambiaCamara on this object cycles the distance, then the
//                              car applies it;
//   "CamaraTipo"               the CambiaCamaraTipo on this object cycles the type, then the
//                              car applies type and distance;
//   "Sonido"                   toggles the sound option, starts or stops the music to match and
//                              refreshes the CambiaSonido icon on this object;
//   "Full"                     switches full screen and refreshes the CambiaFull icon.
#include <string>

#include "engine/core/Component.h"
#include "game/OnceReport.h"
#include "game/car/CocheJugador.h"

namespace derrape {

template <class T>
class TypeBuilder;

class EstadoJuego;

class BotonPausa : public Component {
 public:
  CocheJugador* coche = nullptr;  // The car that owns the pause menu. Scene.
  std::string accion;             // One of the names above; the scene loader refuses others.

  // Finds the game state and listens to the Button on this object.
  void Started() override;
  // What a click does.
  void Pulsar();

  static void Describe(TypeBuilder<BotonPausa>& b);

 private:
  void Sonido();
  void PantallaCompleta();

  EstadoJuego* estado_ = nullptr;
  OnceReport avisos_;
};

}  // namespace derrape
