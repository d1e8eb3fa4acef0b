#pragma once
// Shows and hides a user-interface object by placing it at its shown or its hidden
// position relative to its parent. The position goes to the object's UI element (canvas
// pixels) when it has one, else to its transform. Once placed it rests until it is shown or
// hidden again: after the start, `visible` changes through CambiarVisibilidad.
#include <vector>

#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class EstadoJuego;
class Sound;
class UiElement;

class UIMover : public Component {
 public:
  Vec3 posNoVisible{0, 0, 0};
  Vec3 posVisible{0, 0, 0};
  bool visible = false;
  std::vector<Sound*> audios;
  EstadoJuego* estadoJuego = nullptr;

  void Started() override;
  void Frame(float dt) override;

  void CambiarVisibilidad(bool pVisible);
  // The button sound: plays audios[0] when the game's sound option is on.
  void SonidoBoton2();

  static void Describe(TypeBuilder<UIMover>& b);

 private:
  UiElement* elemento_ = nullptr;  // Where the position goes on a canvas object.
  OnceReport avisos_;
};

}  // namespace derrape
