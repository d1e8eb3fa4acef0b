/*
 * Works out which part of the window a camera covers, finds the main camera, and describes the
 * camera's fields with the limits some of them must meet. The viewport is stored as fractions of
 * the window, so pixel sizes and aspect follow the window size given to each call.
 */
#include "engine/render/Camera.h"

#include "engine/core/FieldChecks.h"
#include "engine/core/World.h"

namespace derrape {

Rect Camera::PixelRect(Vec2 window) const {
  return Rect{viewport.position * window, viewport.size * window};
}

float Camera::Aspect(Vec2 window) const {
  const Rect r = PixelRect(window);
  // In a 1920 by 1080 window, a viewport of half the width gives 960 / 1080, about 0.89. The
  // fallback avoids dividing by zero.
  return (r.size.x > 0 && r.size.y > 0) ? r.size.x / r.size.y : 1.0f;
}

Camera* MainCamera(const World& world) {
  for (Object* o : world.FindAllWithTag("MainCamera")) {
    if (!o->ActiveInHierarchy()) continue;
    for (Camera* c : o->GetAll<Camera>()) {
      if (c->Live()) return c;
    }
  }
  return nullptr;
}

void Camera::Describe(TypeBuilder<Camera>& b) {
  b.Field("orthographic", &Camera::orthographic);
  CheckedField(b, "size", &Camera::size, Above(0.0f));
  // Both ends are excluded: at 0 the view has no extent, and at 180 the tangent of the half angle
  // is unbounded.
  CheckedField(b, "fieldOfView", &Camera::fieldOfView, FieldCheck<float>([](const float& v) {
                 return (v > 0 && v < 180)
                            ? std::string()
                            : fmt::format("must be between 0 and 180 degrees, got {}", v);
               }));
  b.Field("nearClip", &Camera::nearClip).Field("farClip", &Camera::farClip);
  CheckedField(b, "viewport", &Camera::viewport, FieldCheck<Rect>([](const Rect& r) {
                 constexpr float kEdge = 1.0f + 1e-5f;  // Sums such as 0.3 + 0.7 may round up.
                 const Vec2 end = r.position + r.size;
                 const bool inside =
                     r.position.x >= 0 && r.position.y >= 0 && end.x <= kEdge && end.y <= kEdge;
                 return inside ? std::string() : std::string("must lie within the window, 0..1");
               }));
  b.Field("depth", &Camera::depth).Field("clearColor", &Camera::clearColor);
}

}  // namespace derrape
