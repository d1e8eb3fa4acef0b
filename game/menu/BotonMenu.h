#pragma once
// Binds a menu button to a UIManager operation: on each click of the Button on this object it
// runs `accion` on the manager of the main camera, with `numero` for the operations that take a
// number (CambiaEstado, PonerNivel, MultiPonerNivel, MultiBotonPulsado,
// MultiBotonPulsadoBatalla) and `texto` for those that take a text (CambiaEscena1/2,
// CambiaMensaje1/2, CambiaCoche). A button runs every BotonMenu on its object, in order, so one
// press can store a level, its scene and texts and then open the car screen.
#include <string>

#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class UIManager;

class BotonMenu : public Component {
 public:
  std::string accion;  // A UIManager operation; the scene loader refuses other names.
  int numero = 0;
  std::string texto;

  // Finds the manager on the main camera and listens to the Button on this object.
  void Started() override;
  void Pulsar();

  static void Describe(TypeBuilder<BotonMenu>& b);

 private:
  UIManager* manager_ = nullptr;
  OnceReport avisos_;
};

// Whether `accion` names a UIManager operation a button may run.
bool AccionMenuValida(const std::string& accion);

}  // namespace derrape
