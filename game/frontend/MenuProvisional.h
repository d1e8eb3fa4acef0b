#pragma once
// A level button of the stand-in "Menu" scene, until the real menu screens replace it. Clicked,
// it sets the game state for level `nivel` (the level, its scene "Pista" + nivel, the two
// intro texts, "Inicio" as the scene to go through) and fades out through the main camera's
// Fade to the message scene. It sits on the button's own object, so the two go together.
#include <string>

#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class EstadoJuego;
class Fade;

class MenuProvisional : public Component {
 public:
  int nivel = 1;         // Levels are numbered from 1.
  std::string mensaje2;  // The level's intro text, shown under "LEVEL n".

  // Finds the game state and the fader and listens to the Button on this object.
  void Started() override;
  // What a click does; nothing while a fade-out already runs.
  void Empezar();

  static void Describe(TypeBuilder<MenuProvisional>& b);

 private:
  EstadoJuego* estado_ = nullptr;
  Fade* fade_ = nullptr;
  OnceReport avisos_;
};

}  // namespace derrape
