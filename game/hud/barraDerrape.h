#pragma once
// The drift-challenge bar of the HUD: it climbs a quarter point a frame towards the car's drift
// points, shows them as "N/100", and once full asks the car to judge the challenge won.
#include <string>

#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class Corredor;
class UiImage;
class UiText;

class barraDerrape : public Component {
 public:
  static constexpr float kPaso = 0.25f;       // Points the bar climbs each frame.
  static constexpr float kAnchoPorPunto = 5;  // Canvas pixels of bar per point.
  static constexpr float kAlto = 10;          // Canvas pixels.

  Object* player = nullptr;      // The player's car.
  UiImage* barra = nullptr;      // The image on this object, found at start.
  UiText* pointsLeft = nullptr;  // The points label.
  float left = 0;                // Points in the label, 0 to 100.
  float contadorDerrape = 0;     // The car's drift points, copied each frame.
  float contadorDerrape2 = 0;    // Points the bar shows.

  void Started() override;
  void Frame(float dt) override;

  // The label for `puntos`: the nearest whole number, a half going to the even one, then "/100".
  static std::string Etiqueta(float puntos);

  static void Describe(TypeBuilder<barraDerrape>& b);

 private:
  Corredor* coche_ = nullptr;  // On `player`, found at start.
  OnceReport avisos_;
};

}  // namespace derrape
