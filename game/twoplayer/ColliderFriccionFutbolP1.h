#pragma once
// A goal of the football pitch (a trigger). When the ball (tagged "Pelota") enters, it scores
// for player 1 (`p1` set) or player 2 on player 1's car (`coche`), and the ball is made heavier
// and slower in the net: drag 1.5 and mass 1. Any other body is ignored; leaving does nothing.
#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class Body;
class Car2DControllerFutbolP1;

inline constexpr const char* kTagPelota = "Pelota";

class ColliderFriccionFutbolP1 : public Component {
 public:
  static constexpr float kDragPelota = 1.5f;
  static constexpr float kMasaPelota = 1;

  Body* rb = nullptr;                        // The ball's body, kept when it enters.
  Car2DControllerFutbolP1* coche = nullptr;  // Player 1's car, which keeps the score.
  bool p1 = false;                           // A ball in this goal counts for player 1.

  void TriggerEnter(Object& other) override;

  static void Describe(TypeBuilder<ColliderFriccionFutbolP1>& b);

 private:
  OnceReport avisos_;
};

}  // namespace derrape
