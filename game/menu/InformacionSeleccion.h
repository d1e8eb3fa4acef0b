#pragma once
// What the two-player screens' description texts share: while this object is the selected one,
// `texto` shows `txtinformacion`, which a derived class works out when it starts and every frame;
// when the selection leaves it, `texto` is emptied.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/UiText.h"

namespace derrape {

class InformacionSeleccion : public Component {
 public:
  UiText* texto = nullptr;
  std::string txtinformacion;

  template <class T>
  static void DescribeInformacion(TypeBuilder<T>& b) {
    b.Field("texto", static_cast<UiText * T::*>(&InformacionSeleccion::texto))
        .Field("txtinformacion",
               static_cast<std::string T::*>(&InformacionSeleccion::txtinformacion));
  }

  void Started() override;
  void Frame(float dt) override;
  void Seleccion(const Object* seleccionado);

 protected:
  // The description now.
  virtual std::string Calcular() = 0;
  // Before the first Calcular (finding the game state, say).
  virtual void Empezar() {}

 private:
  bool elegido_ = false;
};

}  // namespace derrape
