#include "game/track/SurfaceDrag.h"

#include "engine/core/Object.h"
#include "engine/physics/Body.h"

namespace derrape {

Body* CuerpoDe(const Object& o) { return o.GetInParent<Body>(); }

bool TagEntre(std::string_view tag, std::initializer_list<std::string_view> tags) {
  for (std::string_view t : tags) {
    if (tag == t) return true;
  }
  return false;
}

}  // namespace derrape
