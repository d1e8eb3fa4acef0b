#pragma once
// A button that shows or hides another object: on each click of the Button on this object it
// runs `accion`, "mostrar" (activate `objeto`) or "ocultar" (deactivate it).
#include <string>

#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;

class MostrarOcultarObjeto : public Component {
 public:
  std::string accion;        // "mostrar" or "ocultar"; the loader refuses other names.
  Object* objeto = nullptr;  // The object shown or hidden. Scene.

  void Started() override;

  void mostrar(Object* pObjeto);
  void ocultar(Object* pObjeto);

  static void Describe(TypeBuilder<MostrarOcultarObjeto>& b);

 private:
  OnceReport avisos_;
};

}  // namespace derrape
