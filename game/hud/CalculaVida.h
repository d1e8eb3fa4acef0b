#pragma once
// The health bar over an AI car: its width follows the car's health and its colour goes from
// green to yellow to red. The dark backing copy (`sombra`) is scaled the same but keeps its
// colour.
#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class Corredor;
class Sprite;

class CalculaVida : public Component {
 public:
  Sprite* sprite = nullptr;  // The bar's own sprite.
  bool sombra = false;       // The dark backing: never recoloured.

  void Started() override;
  void Frame(float dt) override;

  static void Describe(TypeBuilder<CalculaVida>& b);

 private:
  void Actualizar();

  Corredor* coche_ = nullptr;
  OnceReport avisos_;
};

}  // namespace derrape
