#pragma once
// A series' progress bar: the completed levels from `nivelInicio` to `nivelFin` (inclusive)
// as a bar 95 wide for the whole series and 10 high; when it starts and every frame.
#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class EstadoJuego;
class UiImage;

class CompletadoSerie : public Component {
 public:
  Object* go = nullptr;
  EstadoJuego* estado = nullptr;
  int nivelInicio = 1;
  int nivelFin = 15;
  UiImage* imagen = nullptr;
  float completos = 0;
  float total = 0;
  float anchura = 0;

  void Started() override;
  void Frame(float dt) override;

  static void Describe(TypeBuilder<CompletadoSerie>& b);

 private:
  void Medir();
  OnceReport avisos_;
};

}  // namespace derrape
