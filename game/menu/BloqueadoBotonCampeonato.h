#pragma once
// The picture of a level button: `ImagenBloqueo` while the level is locked, `ImagenNormal`
// once it is open; when it starts and every frame.
#include "engine/core/Assets.h"
#include "game/menu/IndicadorNivel.h"

namespace derrape {

class BloqueadoBotonCampeonato : public IndicadorNivel {
 public:
  const Picture* ImagenBloqueo = nullptr;
  const Picture* ImagenNormal = nullptr;

  void Started() override;
  void Frame(float dt) override;

  static void Describe(TypeBuilder<BloqueadoBotonCampeonato>& b);

 private:
  void Pintar();
};

}  // namespace derrape
