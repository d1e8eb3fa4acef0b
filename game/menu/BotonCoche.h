#pragma once
// Binds a previous or next button of a car chooser to its CambioCoche: on each click of the
// Button on this object it runs `accion` (CocheMas, CocheMenos, CocheMasMulti1P,
// CocheMenosMulti1P, CocheMasMulti2P or CocheMenosMulti2P) on `cambio`.
#include <string>

#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class CambioCoche;

class BotonCoche : public Component {
 public:
  CambioCoche* cambio = nullptr;  // Scene.
  std::string accion;             // The scene loader refuses names not listed above.

  void Started() override;
  void Pulsar();

  static void Describe(TypeBuilder<BotonCoche>& b);

 private:
  OnceReport avisos_;
};

}  // namespace derrape
