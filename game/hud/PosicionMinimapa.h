#pragma once
// A dot of the minimap: each frame it goes to where its object is, five minimap units per world
// unit from the offset (`despx`, `despy`); once the object is gone it turns fully transparent
// and stays where it was. The place goes to the dot's UI element (its position from its anchor,
// in the minimap canvas' pixels) when it has one, else to its transform.
#include "engine/core/Component.h"

namespace derrape {

template <class T>
class TypeBuilder;
class UiElement;
class UiImage;

class PosicionMinimapa : public Component {
 public:
  Object* referencia = nullptr;  // What the dot stands for; cleared when it is destroyed.
  float despx = 0;               // Where the world's origin falls in the minimap.
  float despy = 0;

  void Started() override;
  void Frame(float dt) override;

  static void Describe(TypeBuilder<PosicionMinimapa>& b);

 private:
  UiElement* elemento_ = nullptr;  // The dot's box, found at start.
  UiImage* imagen_ = nullptr;      // The dot's image, found at start.
};

}  // namespace derrape
