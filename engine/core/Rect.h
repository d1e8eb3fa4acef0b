#pragma once
// An axis-aligned box: camera viewports (0..1 of the window) and UI element boxes (canvas
// pixels). The origin is the lower left corner and y grows upwards, as in the world.
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace derrape {

struct Rect {
  Vec2 position{0, 0};  // The lower left corner.
  Vec2 size{0, 0};

  Vec2 Center() const { return position + size * 0.5f; }
  bool Contains(Vec2 p) const {
    return p.x >= position.x && p.y >= position.y && p.x <= position.x + size.x &&
           p.y <= position.y + size.y;
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Written [x, y, width, height]; a negative width or height is refused.
template <>
struct FieldCodec<Rect> {
  static Json Dump(const Rect& r);
  static void Load(Rect& r, const Json& j, LoadContext& ctx);
};

}  // namespace derrape
