/*
 * Tests one sprite against each live camera and stops at the first that sees it. The sprite is
 * widened to a square, its corners are projected to viewport pixels, and their bounding box is
 * compared with the viewport, so a sprite just past the edge can still count as seen.
 */
#include "engine/render/SpriteInView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/Sprite.h"

namespace derrape {

namespace {

// The corners of a square round the sprite that holds it in any rotation.
void Corners(const Sprite& s, Vec3 out[4]) {
  const Vec3 c = s.GetTransform().Position();
  const Vec3 scale = s.GetTransform().LossyScale();
  const Vec2 size = s.DrawSize() * Vec2(std::abs(scale.x), std::abs(scale.y));
  // Half the diagonal reaches every corner at any angle: a 3 by 4 sprite gives 2.5. The floor
  // keeps a sprite of no size from collapsing to a point.
  const float r = std::max(0.5f * std::sqrt(size.x * size.x + size.y * size.y), 1e-3f);
  out[0] = c + Vec3(-r, -r, 0);
  out[1] = c + Vec3(r, -r, 0);
  out[2] = c + Vec3(r, r, 0);
  out[3] = c + Vec3(-r, r, 0);
}

bool Overlaps(const CameraView& view, const Vec3 corners[4]) {
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool any = false;
  for (int i = 0; i < 4; ++i) {
    const Vec3 v = view.ToView(corners[i]);
    // Corners behind the camera have no usable projection and are left out; the far limit is
    // tested for perspective views only.
    if (!view.InFront(v) || (!view.Orthographic() && v.z > view.FarClip())) continue;
    const Vec2 p = view.ViewToViewport(v);
    minX = any ? std::min(minX, p.x) : p.x;
    maxX = any ? std::max(maxX, p.x) : p.x;
    minY = any ? std::min(minY, p.y) : p.y;
    maxY = any ? std::max(maxY, p.y) : p.y;
    any = true;
  }
  if (!any) return false;
  const PixelBox& box = view.Viewport();
  return maxX >= 0 && minX <= box.w && maxY >= 0 && minY <= box.h;
}

}  // namespace

bool SeenByACamera(World& world, const Sprite& sprite) {
  if (!sprite.visible || !sprite.Live()) return false;
  const AppState& app = world.App();
  const Vec2 window(static_cast<float>(app.ScreenWidth()), static_cast<float>(app.ScreenHeight()));
  Vec3 corners[4];
  Corners(sprite, corners);
  for (const Component* c : world.ComponentsOf<Camera>()) {
    if (!c->Live()) continue;
    const CameraView view(static_cast<const Camera&>(*c), window);
    if (!view.Empty() && Overlaps(view, corners)) return true;
  }
  return false;
}

}  // namespace derrape
