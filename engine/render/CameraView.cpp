#include "engine/render/CameraView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace derrape {

CameraView::CameraView(const Camera& camera, Vec2 window)
    : orthographic_(camera.orthographic),
      near_(std::max(camera.nearClip, 1e-4f)),
      far_(camera.farClip),
      position_(camera.GetTransform().Position()),
      inverseRotation_(glm::inverse(camera.GetTransform().Rotation())) {
  const Rect r = camera.PixelRect(window);
  // The camera's rectangle starts at the lower left; pixels count from the top.
  viewport_ = PixelBox{std::round(r.position.x), std::round(window.y - r.position.y - r.size.y),
                       std::round(r.size.x), std::round(r.size.y)};
  const float aspect = camera.Aspect(window);
  if (orthographic_) {
    halfExtent_ = Vec2(camera.size * aspect, camera.size);
  } else {
    const float tanHalf = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    halfExtent_ = Vec2(tanHalf * aspect, tanHalf);
  }
}

CameraView CameraView::Widened(Vec2 margin) const {
  CameraView wide = *this;
  wide.viewport_ = PixelBox{0, 0, viewport_.w + 2 * margin.x, viewport_.h + 2 * margin.y};
  // Growing both by one ratio keeps the pixels per world unit: 800 wide with a margin of 100
  // becomes 1000, so the extent grows by 1.25.
  if (viewport_.w > 0 && viewport_.h > 0)
    wide.halfExtent_ *= Vec2(wide.viewport_.w / viewport_.w, wide.viewport_.h / viewport_.h);
  return wide;
}

Vec2 CameraView::PixelOffsetFrom(Vec3 from) const {
  const Vec3 moved = inverseRotation_ * (position_ - from);
  // Pixels count down the screen, view space up.
  return Vec2(moved.x / halfExtent_.x * 0.5f * viewport_.w,
              -moved.y / halfExtent_.y * 0.5f * viewport_.h);
}

Vec2 CameraView::WorldToWindow(Vec3 world) const {
  return ViewToViewport(ToView(world)) + Vec2(viewport_.x, viewport_.y);
}

}  // namespace derrape
