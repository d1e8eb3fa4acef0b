#pragma once
// A view of the world: orthographic or perspective, turned by its object's full 3D rotation,
// drawn into a part of the window (split screen gives each player a viewport).
#include "engine/core/Component.h"
#include "engine/core/Rect.h"

namespace derrape {

class World;

class Camera : public Component {
 public:
  bool orthographic = true;
  float size = 5.0f;          // Half the view height in world units (orthographic).
  float fieldOfView = 60.0f;  // Vertical, in degrees (perspective).
  float nearClip = 0.1f;
  float farClip = 1000.0f;
  Rect viewport{{0, 0}, {1, 1}};  // Part of the window, 0..1 from its lower left corner.
  int depth = 0;                  // Cameras draw in increasing depth; later ones on top.
  Color clearColor{0.1f, 0.1f, 0.12f, 1.0f};

  // The viewport in window pixels, origin at the lower left corner.
  Rect PixelRect(Vec2 window) const;
  // Width over height of the viewport in pixels; 1 for an empty viewport.
  float Aspect(Vec2 window) const;

  static void Describe(TypeBuilder<Camera>& b);
};

// The first live camera on an active object tagged "MainCamera"; null when there is none.
Camera* MainCamera(const World& world);

}  // namespace derrape
