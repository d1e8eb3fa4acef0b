#pragma once
// The player's car in a single-player race: the component that owns and wires its parts. It
// sets itself up from the car tables and the camera options when it starts; each physics step
// its driving model (ConduccionCoche) turns the input into motion; each frame it runs the race
// (ProgresoCarrera), the pause menu (PausaCarrera) and the race's end (FinCarrera). To the
// track and the HUD it is a Corredor.
//
// Car object layout: the body, the car sprite, the trail and the sound sources on the car
// itself; children by index: 0 smoke particles, 1 a sprite (the shadow), 2 the brake light,
// 3 the turbo flame (one child sprite), 5 the chase-camera anchor.
//
// The set-up and camera options are in Car2DControllerPreparacion.cpp, the race's frame and
// its ends in Car2DControllerCarrera.cpp.
#include <string_view>

#include "game/car/CocheJugador.h"
#include "game/car/PausaCarrera.h"
#include "game/race/FinCarrera.h"

namespace derrape {

template <class T>
class TypeBuilder;
class Camera;
class CameraFollow;
class UiSelection;

class Car2DController : public CocheJugador, public PausaCarrera {
 public:
  float sumaVidas = 0;  // Health left among the opponents of a destruction level.

  // The set-up: resets the game state's race fields, finds the HUD texts, the waypoints and
  // the car object layout, and fills the driving values from the car tables. What is missing
  // is reported once and only the actions that need it are skipped.
  void Started() override;
  // The race, Frame steps 1 to 17.
  void Frame(float dt) override;

  // The racer the track sees.
  void SiguienteWaypoint(int wp) override;
  bool Embiste() const override { return destruir; }
  // The drift bar is full: the drift challenge may be won.
  void superadaDerrape() override;

  // Apply the game state's camera type and distance to the main camera.
  void CambiaCamarTipo() override;
  void CambiaCamaraAltura() override;

  void CocheDestruido();  // An opponent was wrecked.

  // The pause menu: pause and unpause (not touching the sounds), and the menu's resume,
  // restart and exit buttons. Pausing needs the race started and no closing fade.
  void PonerPause();
  void QuitarPause();
  void Resume() override;
  void Reset() override;
  void Exit() override;

  static void Describe(TypeBuilder<Car2DController>& b);

 private:
  // Set-up pieces.
  Object* Ancla() const;  // The chase anchor, child 5.

  // Race pieces.
  void TeclasCamara();  // Frame step 4.
  // The ends of the race, each through fin_.
  void Ganar();
  void FinDeTiempo();
  void ComprobarDestruccion();  // A destruction level: the wrecks and the win.
  void Mensaje(const char* texto, float duracion);

  FinCarrera fin_;
  // The level was won: the result time stays the one at the finish line while the closing
  // fade runs (the clock itself goes on, as before).
  bool terminada_ = false;
  Camera* camara_ = nullptr;
  CameraFollow* seguidor_ = nullptr;
  UiSelection* seleccion_ = nullptr;
  // The camera keys, both players' (Frame step 4).
  KeptInputName teclaTipo_{"Camera"};
  KeptInputName teclaTipo2_{"Camera P2"};
  KeptInputName teclaZoom_{"Camera Zoom"};
  KeptInputName teclaZoom2_{"Camera Zoom P2"};

 public:
  Car2DController();
};

}  // namespace derrape
