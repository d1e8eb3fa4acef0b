#pragma once
// One player's camera in a split-screen match: its type and distance options, applied to the
// player's own camera (`MiCamara`), its follow component and the car's chase anchor. Each
// distance sits one step further out than the single-player view of the same number, since a
// half screen shows less of the track.
#include "game/OnceReport.h"

namespace derrape {

class Camera;
class Component;
class Object;
class OptionFollower;

class CamaraJugador {
 public:
  // `dueno` is the car (its child 5 the chase anchor); `camara` may be null (reported once).
  void Enlazar(const Component& dueno, const char* tipo, Camera* camara, OnceReport& avisos,
               unsigned avisoCamara);
  // Selecting a type: 0 top-down, 1 tilted, 2 chase; any other value changes nothing.
  void CambiaCamarTipo(int tipo);
  // The distance 0 to 2 of the current type; any other value changes nothing, except that a
  // tilted view is refreshed.
  void CambiaCamaraAltura(int tipo, int distancia);

  // The option cycle of the camera keys: 0 to 1, 1 to 2, 2 to 0; any other value stays.
  static int Siguiente(int opcion);

 private:
  const Component* dueno_ = nullptr;
  const char* tipo_ = "";
  Camera* camara_ = nullptr;
  OptionFollower* seguidor_ = nullptr;
  OnceReport* avisos_ = nullptr;
  unsigned aviso_ = 0;
};

}  // namespace derrape
