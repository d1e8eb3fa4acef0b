/*
 * Writes a box as four JSON numbers and reads it back, leaving number checks to the float codec
 * and adding the index of the element that failed.
 */
#include "engine/core/Rect.h"

namespace derrape {

Json FieldCodec<Rect>::Dump(const Rect& r) {
  return Json::array({FieldCodec<float>::Dump(r.position.x), FieldCodec<float>::Dump(r.position.y),
                      FieldCodec<float>::Dump(r.size.x), FieldCodec<float>::Dump(r.size.y)});
}

void FieldCodec<Rect>::Load(Rect& r, const Json& j, LoadContext& ctx) {
  if (!j.is_array() || j.size() != 4) {
    throw FieldError(std::string("expected [x, y, width, height], got ") +
                     (j.is_array() ? "an array of " + std::to_string(j.size()) : JsonKind(j)));
  }
  // Values gather here and reach r only after every check, so an error leaves r unchanged.
  float v[4] = {};
  for (std::size_t i = 0; i < 4; ++i) {
    try {
      FieldCodec<float>::Load(v[i], j[i], ctx);
    } catch (const FieldError& e) {
      throw FieldError("element " + std::to_string(i) + ": " + e.what());
    }
  }
  if (v[2] < 0 || v[3] < 0) throw FieldError("width and height must not be negative");
  r = Rect{{v[0], v[1]}, {v[2], v[3]}};
}

}  // namespace derrape
