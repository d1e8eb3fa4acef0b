#pragma once
// One point of a track's racing line, with a trigger area. A car entering it is told the
// point's index (the lap logic runs first), then moved to another drawing and collision layer
// and made to jump when the point says so; an AI car is also slowed while it is inside. Cars
// are reached through their Corredor, whatever drives them.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "game/OnceReport.h"

namespace derrape {

class Corredor;

class WayPoint : public Component {
 public:
  float distancia = 0.3f;  // Reach radius of an AI car; the guides draw it.
  int currentWP = 0;       // Index in the racing line, from 0 in driving order.
  bool cambioOrder = false;
  bool salto = false;
  std::string layer;  // Drawing and collision layer for cambioOrder.
  int freno = 0;      // Speed limit in percent for an AI car inside; 0: none.

  void TriggerEnter(Object& other) override;
  void TriggerLeave(Object& other) override;

  // Listed once here for the two-player tracks' waypoint too.
  template <class T>
  static void Describe(TypeBuilder<T>& b) {
    b.Field("distancia", &WayPoint::distancia)
        .Field("currentWP", &WayPoint::currentWP)
        .Field("cambioOrder", &WayPoint::cambioOrder)
        .Field("salto", &WayPoint::salto)
        .Field("layer", &WayPoint::layer)
        .Field("freno", &WayPoint::freno)
        .ReadOnly("enemigo", &WayPoint::enemigo);
  }

 protected:
  // The lap first, then the layer change and the jump the point asks for.
  void Servir(Corredor& corredor) const;

 private:
  // The racer on a car tagged "Player" or "Enemigo" (a car without one is reported once).
  Corredor* CorredorDe(Object& other);

  Object* enemigo = nullptr;  // The AI car that last entered or left.
  OnceReport avisos_;
};

}  // namespace derrape
