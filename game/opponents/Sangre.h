#pragma once
// A pedestrian's fate: the first car (or any body) that runs into its trigger makes it bleed,
// changes its picture to "Sangre5", hides its shadow (its first child) and stops its walker for
// good; every entry plays the blood again and slows the body to drag 2.5 while on top of it,
// and a body leaving drives on with drag 1.5.
#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class Particles;
class Sprite;
class TargetWalker;
struct Picture;

class Sangre : public Component {
 public:
  static constexpr const char* kSprite = "Sangre5";
  static constexpr float kDragEncima = 2.5f;
  static constexpr float kDragFuera = 1.5f;

  Particles* sangre = nullptr;
  const Picture* sprite = nullptr;
  Sprite* spr = nullptr;
  Object* sombra = nullptr;
  TargetWalker* walker = nullptr;

  void Started() override;
  void TriggerEnter(Object& other) override;
  void TriggerLeave(Object& other) override;

  bool Atropellado() const { return atropellado_; }

  static void Describe(TypeBuilder<Sangre>& b);

 private:
  bool atropellado_ = false;
  OnceReport avisos_;
};

}  // namespace derrape
