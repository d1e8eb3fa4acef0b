#pragma once
// The health bar over an AI car: its width follows the car's health and its colour goes from
// green to yellow to red. The dark backing copy (`sombra`) is scaled the same but keeps its
// colour.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/render/Sprite.h"
#include "game/OnceReport.h"

namespace derrape {

class Corredor;

class CalculaVida : public Component {
 public:
  Sprite* sprite = nullptr;  // The bar's own sprite.
  bool sombra = false;       // The dark backing: never recoloured.

  void Started() override;
  void Frame(float dt) override;

  // Listed once here for the battle's bars too.
  template <class T>
  static void Describe(TypeBuilder<T>& b) {
    b.ReadOnly("sprite", &CalculaVida::sprite).Field("sombra", &CalculaVida::sombra);
  }

 private:
  void Actualizar();

  Corredor* coche_ = nullptr;
  OnceReport avisos_;
};

}  // namespace derrape
