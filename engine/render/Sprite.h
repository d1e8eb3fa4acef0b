#pragma once
// A picture drawn in the track plane at its object's transform.
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"

namespace derrape {

template <class T>
class TypeBuilder;

class Sprite : public Component {
 public:
  const Picture* picture = nullptr;
  Color color;                    // Multiplies the picture's own colours.
  std::string layer = "Default";  // Drawing layer name (see DrawingLayers).
  int order = 0;                  // Within the layer, higher orders are drawn on top.
  bool visible = true;            // Shown or not.
  bool flipX = false;
  bool flipY = false;
  Vec2 size{0, 0};  // World units before the object's scale; 0 on an axis: the picture's size.
  // World units of one repetition of the picture across `size` (grass, tarmac); 0: stretch it.
  Vec2 tile{0, 0};
  // How far into its first repetition the picture starts at the sprite's lower left corner,
  // world units from 0 up to `tile`: pieces laid end to end carry one pattern across the joint.
  Vec2 tileOffset{0, 0};

  // Repetitions drawn at most; a tile far smaller than the sprite is drawn stretched instead.
  static constexpr int kMaxTiles = 4096;

  // The size drawn before the object's scale; zero on an axis left at 0 without a picture.
  Vec2 DrawSize() const;

  static void Describe(TypeBuilder<Sprite>& b);
};

}  // namespace derrape
