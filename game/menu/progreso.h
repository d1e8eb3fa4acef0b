#pragma once
// The overall progress text of the menu, "PROGRESS n%": the completed levels as a share of the
// level table, rounded to the nearest whole percent (a half to the even neighbour); when it
// starts and every frame.
#include <string>

#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class EstadoJuego;
class UiText;

class progreso : public Component {
 public:
  EstadoJuego* estadoJuego = nullptr;
  float total = 0;     // Completed levels.
  float progress = 0;  // The rounded percentage.

  void Started() override;
  void Frame(float dt) override;

  // The rounded percentage of `completados` of `niveles` levels; 0 with no levels.
  static float Porcentaje(int completados, int niveles);

  static void Describe(TypeBuilder<progreso>& b);

 private:
  void Contar();
  UiText* texto_ = nullptr;
  int mostrado_ = -1;  // The percentage the text shows, so it is rewritten only on a change.
  OnceReport avisos_;
};

}  // namespace derrape
