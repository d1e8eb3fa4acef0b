#pragma once
// Off-track ground (dirt, grass): the player's car that enters it fails a drift still being
// judged and slides with drag 2.5 until it leaves, when it gets the game state's drag back.
#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class Body;
class EstadoJuego;

class ColliderFriccion : public Component {
 public:
  static constexpr float kDragZona = 2.5f;

  Body* rb = nullptr;  // The body that last entered.
  EstadoJuego* estadoJuego = nullptr;

  void Started() override;
  void TriggerEnter(Object& other) override;
  // Restores only the body stored on entry: a body the zone never saw enter is left alone.
  void TriggerLeave(Object& other) override;

  static void Describe(TypeBuilder<ColliderFriccion>& b);

 private:
  OnceReport avisos_;
};

}  // namespace derrape
