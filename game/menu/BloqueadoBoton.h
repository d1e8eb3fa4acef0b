#pragma once
// The picture of a level button: `ImagenCompleto` once the level is completed, `ImagenNormal`
// before; when it starts and every frame.
#include "engine/core/Assets.h"
#include "game/menu/IndicadorNivel.h"

namespace derrape {

class BloqueadoBoton : public IndicadorNivel {
 public:
  const Picture* ImagenCompleto = nullptr;
  const Picture* ImagenNormal = nullptr;

  void Started() override;
  void Frame(float dt) override;

  static void Describe(TypeBuilder<BloqueadoBoton>& b);

 private:
  void Pintar();
};

}  // namespace derrape
